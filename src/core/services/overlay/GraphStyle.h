#pragma once

#include "core/services/overlay/ImmediateGui.h"

namespace Korvane::Framework {

/// The shared look of the services' debug overlay.
struct GraphStyle {
    /// Made on first use, for the screen as it is then.
    static const GraphStyle& Get();
    explicit GraphStyle(Vec2 screenSize);

    static constexpr Color DarkGrayColor{0.2f, 0.2f, 0.2f};
    static constexpr Color LightGrayColor{0.8f, 0.8f, 0.8f};
    static constexpr Color RedColor{0.77f, 0, 0};
    static constexpr Color GreenColor{0, 0.65f, 0};

    float ServiceWidth;
    GuiStyle ServiceGrayBox;
    GuiStyle lightGrayBox;
    GuiStyle redBox;
    GuiStyle greenBox;
    GuiStyle miniLabel;
    GuiStyle smallLabel;
    GuiStyle middleLabel;
    GuiStyle bigLabel;
};

} // namespace Korvane::Framework
