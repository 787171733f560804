/*
 * Renders a region of the world into an image through a second camera. The camera and its texture
 * are made each time the object is enabled, and on disabling the camera is destroyed and the image
 * lets go of its picture.
 */
#include "tasks/cameras/CameraFeed.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

using namespace engine;

void CameraFeed::OnEnable() {
    const auto image = Object().Get<Image>();
    // Canvas units times the scale give real pixels: a 672 x 378 image at scale 2 needs a 1344 x
    // 756 texture.
    const Vec2 pixels = image->Frame().Size() * Canvas::ScaleFactor();
    const auto texture =
        std::make_shared<RenderTexture>(PixelSize{static_cast<int>(pixels.x), static_cast<int>(pixels.y)});
    image->SetSprite(texture->AsSprite());

    const auto players = Camera::Main();
    camera_ = SceneObject::Create("SecurityCamera");
    camera_->SetPosition(view_.Centre());
    const auto camera = camera_->Add<Camera>();
    // Orthographic size is half the visible height, so a view 10 units high needs 5.
    camera->orthographicSize = view_.Size().y / 2;
    camera->targetTexture = texture;
    // The feed shows the same layers as the main camera, where there is one.
    if (players) camera->cullingMask = players->cullingMask;
}

void CameraFeed::OnDisable() {
    Object().Get<Image>()->SetSprite(SpritePtr{});
    if (camera_) camera_->Destroy();
}
