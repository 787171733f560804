#pragma once

#include "core/Prelude.h"
#include "engine/render/CommandBuffer.h"
#include "match/light/LightShaders.h"

class LightSettings2D;
class LightSource;

/// Makes the match camera's light map anew in every frame. For each light the casters are drawn as it sees them,
/// reduced to a table of distance by angle, turned into its lit area and added to the map.
class ShadowController : public Component {
public:
    /// The side of the maps of one light is 2 shifted left by the value.
    enum class ShadowmapResolution { Res128 = 6, Res256, Res512, Res1024, Res2048, Res4096 };
    enum class ShadowBlendMode { Additive, Multiplicative };

    /// Once for each `LightSettings2D`, when the map is set up.
    void SetOccluder(Ref<LightSettings2D> obj);
    void SetEnable(bool enable) { Enable = enable; }
    /// Not while the security cameras are watched either.
    bool DrawsShadows() const;

    ShadowmapResolution MapResolution = ShadowmapResolution::Res256;
    engine::FilterMode textureFilterMode = engine::FilterMode::Bilinear;
    /// Casters are solid from this alpha up.
    float alphaThreshold = 0.3f;
    Color shadowColor = Color::Black;
    ShadowBlendMode blendMode = ShadowBlendMode::Additive;
    /// Off, lights shine through everything.
    bool Enable = true;

    Ref<Camera> renderingCamera;
    std::vector<Ref<LightSource>> lights;
    std::vector<Ref<LightSettings2D>> lit;
    std::vector<Ref<LightSettings2D>> occluders;

    engine::Mesh lightMesh = engine::Mesh::Quad();
    engine::Material occlusion{
        .shader = &LightShaders::Occlusion, .blend = engine::BlendMode::Additive, .mipmaps = false};
    engine::Material lookupMat{.shader = &LightShaders::Lookup};
    engine::Material lightMat{.shader = &LightShaders::Light};
    engine::Material lightAccumulation{.shader = &LightShaders::Accumulation, .blend = engine::BlendMode::Additive};

private:
    void Start() override;
    void LateUpdate() override;

    int MapSide() const { return 2 << static_cast<int>(MapResolution); }
    void RecordOccluders(const LightSource& light);
    void RecordLookup(const LightSource& light);
    void RecordLightArea(const LightSource& light);
    /// The first light's clears the map.
    void RecordAccumulation(const LightSource& light, bool first);
    void ClearLightmap();

    std::shared_ptr<engine::CommandBuffer> buffer = std::make_shared<engine::CommandBuffer>();
};
