/*
 * Lets a texture serve as a drawing target through a framebuffer that is made when it is first
 * bound and kept until the texture is destroyed.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/Gpu.h"
#include "engine/render/Window.h"

namespace engine {

RenderTexture::RenderTexture(PixelSize size, FilterMode filter)
    : Texture({.size = glm::max(size, 1), .filter = filter}) {}

RenderTexture::~RenderTexture() {
    // Deleting needs a context; without one the call is left out.
    if (framebuffer_ && Window::HasContext()) glDeleteFramebuffers(1, &framebuffer_);
}

SpritePtr RenderTexture::AsSprite() const {
    // The texture must already be owned by a `shared_ptr`, or `shared_from_this` throws.
    return std::make_shared<Sprite>(Sprite{.texture = shared_from_this(), .size = Size()});
}

Pixels RenderTexture::ReadPixels() const {
    return Gpu::Get().ReadPixels(this);
}

void RenderTexture::BindAsTarget() const {
    if (framebuffer_) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const unsigned texture = Name();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace engine
