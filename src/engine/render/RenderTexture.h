#pragma once

#include "engine/render/Texture.h"
#include "engine/resources/Sprite.h"

namespace engine {

/// A texture that can be drawn into.
class RenderTexture : public Texture, public std::enable_shared_from_this<RenderTexture> {
public:
    explicit RenderTexture(PixelSize size, FilterMode filter = FilterMode::Bilinear);
    ~RenderTexture() override;

    /// The whole texture as a picture, to show in an image or a sprite renderer.
    SpritePtr AsSprite() const;
    Pixels ReadPixels() const;

    void BindAsTarget() const;

private:
    mutable unsigned framebuffer_ = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace engine
