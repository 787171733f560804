#pragma once

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

/// Holds what a grey view of a camera needs. It does nothing by itself.
class GetCameraBW : public Component {
public:
    engine::RenderTexturePtr bwRenderTx;
    const engine::Shader* cameraShader = &engine::Shader::Default;
    engine::TextureOptions config;
    Ref<Camera> mCamera;
    const engine::Shader* greyShader = &engine::Shader::Greyscale;
    engine::Material mat;
};
