#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Component.h"

namespace engine {

class CommandBuffer;
class RenderTexture;

/// An upright orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    /// The running camera of lowest depth that draws to the screen, if any.
    static Ref<Camera> Main();

    /// Of the target texture, or else of the screen.
    PixelSize TargetSize() const;
    /// From the world to the target's pixels, y up.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View().Point(point); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return View().Inverse().Point(pixel); }
    Rect VisibleArea() const;

    bool Shows(int layer) const { return cullingMask >> layer & 1; }
    void ShowLayer(int layer, bool shown = true);

    /// Half the height that it shows, in units. The default shows sprites at the scale of the screens' layout.
    float orthographicSize = 3.2f;
    /// One bit for each object layer.
    uint32_t cullingMask = ~0u;
    /// Cameras with a target texture draw first, and within each kind the lower depth does.
    int depth = 0;
    /// A camera that does not clear draws over those before it.
    bool clears = true;
    Color backgroundColor = Color::Black;
    std::shared_ptr<RenderTexture> targetTexture;
    /// Runs before this camera draws anything. The globals it sets hold for this camera alone.
    std::shared_ptr<const CommandBuffer> commandBuffer;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
