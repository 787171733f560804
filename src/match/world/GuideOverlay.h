#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Graphic.h"

/// Draws the guide arrows on a canvas. They run along the edge of the view, where the HUD would cover the world.
class GuideOverlay final : public engine::Graphic {
public:
    void Draw(engine::Painter& painter, Color inherited) override;
};
