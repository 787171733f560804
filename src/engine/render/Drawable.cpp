/*
 * Keeps the renderer's list of drawables in step with enabling: newly enabled ones join its end.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace engine {

void Drawable::OnEnable() {
    Renderer::Get().drawables_.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(Renderer::Get().drawables_, this);
}

} // namespace engine
