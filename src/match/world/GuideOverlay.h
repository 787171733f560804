#pragma once

#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/Graphic.h"

class ArrowBehaviour;

/// Draws the guide arrows on a canvas. Each slides along its own way (the edge of the view while its target is out of
/// sight, a circle round the target while it is in sight) until neither the HUD nor an arrow drawn before it covers it.
class GuideOverlay final : public engine::Graphic {
public:
    explicit GuideOverlay(Ref<SceneObject> hud) : hud_(std::move(hud)) {}

    void Draw(engine::Painter& painter, Color inherited) override;

    /// Where the last frame drew each arrow, in screen pixels.
    const std::vector<std::pair<Ref<ArrowBehaviour>, engine::Rect>>& Drawn() const { return drawn_; }

private:
    Ref<SceneObject> hud_;
    std::vector<std::pair<Ref<ArrowBehaviour>, engine::Rect>> drawn_;
};
