#include "match/light/LightLayout.h"

#include "match/light/LightSettings2D.h"
#include "match/light/LightSource.h"
#include "match/light/ShadowController.h"

using namespace engine;

namespace {

/// A night blue in which the rooms can still be made out.
constexpr Color kShadow = Color::Hex(0x454573);
/// Added to the shadow, it makes a white that is a little warm.
constexpr Color kViewLight = Color::Hex(0xfffcf4) - kShadow.WithAlpha(0);

} // namespace

Ref<ShadowController> BuildLighting(Ref<Camera> camera) {
    const auto controller = SceneObject::Create("ShadowController")->Add<ShadowController>();
    controller->renderingCamera = camera;
    controller->shadowColor = kShadow;
    return controller;
}

Ref<LightSource> BuildViewLight(Ref<SceneObject> parent) {
    const auto light = SceneObject::Create("ViewLight", parent)->Add<LightSource>();
    light->lightColor = kViewLight;
    return light;
}

Ref<LightSettings2D> AddLightSettings(SceneObject& object, bool castsShadows) {
    const auto settings = object.Add<LightSettings2D>();
    settings->CastShadows = castsShadows;
    return settings;
}

Ref<LightSettings2D> BuildShadowCaster(Ref<SceneObject> parent, const Rect& area) {
    const auto object = SceneObject::Create("Shadow", parent);
    object->Add<MeshRenderer>(Mesh::Quad(area))->SetEnabled(false);
    const auto settings = object->Add<LightSettings2D>();
    settings->RecieveShadows = false;
    return settings;
}
