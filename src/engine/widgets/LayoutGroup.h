#pragma once

#include "engine/widgets/UiSystem.h"

namespace engine {

/// Sets its active children in a row, a column or a grid, in sibling order from the top left. They keep their sizes.
class LayoutGroup final : public Component, public Arranger {
public:
    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Column;
    Vec2 spacing;
    Vec2 padding;
    /// Where the children stand when there is room to spare: (0, 1) is the top left and (0.5, 0.5) the middle.
    Vec2 align{0.5f, 0.5f};
    /// A grid's columns; 0 takes as many as fit.
    int columns = 0;
    /// Resizes this rectangle around the children: a row's width, or a column's or grid's height.
    bool fitsContent = false;

    void Arrange() override;

private:
    void Awake() override { UiSystem::Current().AddArranger(this, *this); }
};

} // namespace engine
