/*
 * Records the commands that light the match, anew in each `LateUpdate`, into a buffer that the
 * rendering camera holds. A light goes through four steps in a fixed order: occluders, lookup,
 * area, accumulation. The first three leave a temporary map that the next one reads and releases,
 * so the names are free again for the next light. The results gather in one light map, which
 * receivers sample through the material that `LightSettings2D` gives them.
 */
#include "match/light/ShadowController.h"

#include "engine/base/Checked.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "match/light/LightSettings2D.h"
#include "match/light/LightSource.h"
#include "tasks/cameras/UIMonitoring.h"

using namespace engine;

namespace {

constexpr char kOcclusionMap[] = "Occluders_RT";
constexpr char kLookupMap[] = "Lookup_RT";
constexpr char kLightAreaMap[] = "LightArea_RT";

/// From `Res128` up.
constexpr std::array kQualityKeywords{"QUALITY_CRAP", "QUALITY_LOW",    "QUALITY_NORMAL",
                                      "QUALITY_HIGH", "QUALITY_HIGHER", "QUALITY_BEST"};

/// The light map covers the screen, but no finer than the lit areas that go into it.
constexpr int kLightmapRows = 180;

PixelSize LightmapSize(PixelSize screen) {
    // Divides by a whole number: 1080 rows give 1080 / 180 = 6 and so 180 rows, while 1000 give 5
    // and so 200. The inner bound keeps small screens from dividing by zero, the outer one keeps a
    // side of at least one pixel.
    return glm::max(screen / std::max(1, screen.y / kLightmapRows), 1);
}

} // namespace

void ShadowController::SetOccluder(Ref<LightSettings2D> obj) {
    obj->Init();
    if (obj->CastShadows) occluders.push_back(obj);
    if (obj->RecieveShadows) lit.push_back(obj);
}

void ShadowController::Start() {
    renderingCamera->commandBuffer = buffer;
    // Picks up lights that nobody has added yet. One that is created later must be added to
    // `lights` by its owner.
    for (const Ref<LightSource>& light : Scenes::FindAllOfType<LightSource>()) {
        if (std::ranges::find(lights, light) == lights.end()) lights.push_back(light);
    }
}

void ShadowController::LateUpdate() {
    buffer->Clear();
    const int quality = static_cast<int>(MapResolution) - static_cast<int>(ShadowmapResolution::Res128);
    buffer->EnableKeyword(At(kQualityKeywords, quality));

    buffer->GetTemporary(kLightmapTexture, LightmapSize(renderingCamera->TargetSize()), textureFilterMode);
    bool cleared = false;
    for (const Ref<LightSource>& light : lights) {
        if (!light || !light->on || light->size <= 0) continue;
        // Repeated here although `LightSource::Update` does it too, so that a light moved since
        // then is drawn where it is now.
        light->RecalculateMatrices();
        RecordOccluders(*light);
        RecordLookup(*light);
        RecordLightArea(*light);
        // Cleared only now, with what goes into it: a target that is only cleared costs the driver a pass of its own.
        RecordAccumulation(*light, !std::exchange(cleared, true));
    }
    // Without a light no step has cleared the map, and receivers would sample whatever it held.
    if (!cleared) ClearLightmap();
    buffer->SetGlobal("_shadowColor", shadowColor);
    buffer->SetGlobal("_BlendMode", static_cast<float>(blendMode));
}

bool ShadowController::DrawsShadows() const {
    return Enable && !UIMonitoring::UIMonitoringOn;
}

void ShadowController::RecordOccluders(const LightSource& light) {
    // The map moves by whole texels. Otherwise the casters' edges would crawl as the light moves, and far more so the
    // far ends of their shadows.
    Affine projection = light.orthoProj * light.mvp;
    const float texel = 2.0f / MapSide();
    // With a side of 128 a texel is 1/64. An origin of 0.02 is rounded to 0.015625, a slip of
    // about -0.0044. The light then lies off the map's middle by that much, so `_LightCentre`
    // passes half of it on, as texture coordinates span 1 where the projection spans 2.
    const Vec2 slip = glm::round(projection.origin / texel) * texel - projection.origin;
    projection.origin += slip;
    buffer->SetGlobal("_LightCentre", Vec4(0.5f + slip / 2.0f, 0, 0));

    buffer->GetTemporary(kOcclusionMap, PixelSize(MapSide()), textureFilterMode);
    buffer->SetTarget(kOcclusionMap, projection);
    buffer->ClearTarget(Color::Clear);
    buffer->SetGlobal("_Alpha", alphaThreshold);
    // The map is already cleared at this point, so without shadows the rays meet nothing and the
    // light reaches its full radius.
    if (!DrawsShadows()) return;

    // The box around the light's square in the world, which grows when the light is turned.
    // Casters outside it are skipped.
    const Rect area = light.lightMvp.Bounds(Rect::Around({}, {1, 1}));
    for (const Ref<LightSettings2D>& occluder : occluders) {
        if (!occluder || !occluder->CastShadows || !occluder->rend) continue;
        if (occluder->rend->Bounds().Overlaps(area)) buffer->DrawRenderer(occluder->rend, occlusion);
    }
}

void ShadowController::RecordLookup(const LightSource& light) {
    buffer->GetTemporary(kLookupMap, {MapSide(), 1}, textureFilterMode);
    buffer->SetGlobal("_Resolution", Vec4(MapSide(), MapSide(), 0, 0));
    // An angle of 90 gives 0.25. The lower bound matters because `Light` divides by this value.
    buffer->SetGlobal("_SampleRange", std::clamp(light.angle / 360, 1e-4f, 1.0f));
    buffer->SetGlobalTexture("_OccTex", kOcclusionMap);
    buffer->Blit(kOcclusionMap, kLookupMap, lookupMat);
    buffer->ReleaseTemporary(kOcclusionMap);
}

void ShadowController::RecordLightArea(const LightSource& light) {
    buffer->GetTemporary(kLightAreaMap, PixelSize(MapSide()), textureFilterMode);
    buffer->SetGlobal("_Intensity", light.intensity);
    buffer->SetGlobal("_Blurring", light.blurAmount);
    // Turns the shares of the radius in the lookup into units, in which the shader's soak is
    // measured.
    buffer->SetGlobal("_LightRadius", light.size / 2.0f);
    buffer->Blit(kLookupMap, kLightAreaMap, lightMat);
    buffer->ReleaseTemporary(kLookupMap);
}

void ShadowController::ClearLightmap() {
    buffer->SetTarget(kLightmapTexture);
    // The alpha says where hidden things show, which is nowhere without a light.
    buffer->ClearTarget(shadowColor.WithAlpha(0));
}

void ShadowController::RecordAccumulation(const LightSource& light, bool first) {
    if (first) {
        ClearLightmap();
    } else {
        // The passes before this one drew into other maps, so the target has to be set again, but
        // clearing it would wipe out the earlier lights.
        buffer->SetTarget(kLightmapTexture);
    }
    buffer->SetGlobal("LightColor", light.lightColor);
    buffer->DrawMesh(lightMesh, light.lightMvp, kLightAreaMap, lightAccumulation);
    buffer->ReleaseTemporary(kLightAreaMap);
}
