/*
 * Registers enabled cameras with the renderer, picks the main one among them, and maps the world
 * to the pixels of the target.
 */
#include "engine/render/Camera.h"

#include "engine/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Renderer::Get().cameras_) {
        // Among equal depths the camera enabled first wins, since only a strictly lower one
        // replaces it.
        if (!camera->targetTexture && (!main || camera->depth < main->depth)) main = camera;
    }
    return main;
}

PixelSize Camera::TargetSize() const {
    return targetTexture ? targetTexture->Size() : PixelSize(Application::ScreenSize());
}

Affine Camera::View() const {
    const Vec2 size = TargetSize();
    // A target 640 pixels high with a size of 3.2 gets 640 / 6.4 = 100 pixels per unit, whatever
    // its width.
    const float pixelsPerUnit = size.y / (2 * orthographicSize);
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, size / 2.0f - Object().Position() * pixelsPerUnit};
}

Rect Camera::VisibleArea() const {
    return View().Inverse().Bounds({{0, 0}, TargetSize()});
}

void Camera::ShowLayer(int layer, bool shown) {
    cullingMask = shown ? cullingMask | 1u << layer : cullingMask & ~(1u << layer);
}

void Camera::OnEnable() {
    Renderer::Get().cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Get().cameras_, this);
}

} // namespace engine
