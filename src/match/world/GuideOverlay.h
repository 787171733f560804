#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/Graphic.h"

/// Draws the guide arrows on a canvas. They run along the edge of the view, where the HUD stands too, so each steps
/// towards the middle of the screen until it is clear of it.
class GuideOverlay final : public engine::Graphic {
public:
    explicit GuideOverlay(Ref<SceneObject> hud) : hud_(std::move(hud)) {}

    void Draw(engine::Painter& painter, Color inherited) override;

private:
    /// In screen pixels.
    std::vector<engine::Rect> CoveredAreas() const;

    Ref<SceneObject> hud_;
};
