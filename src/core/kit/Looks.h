#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/kit/Palette.h"
#include "engine/base/Math.h"

// The options that `Node` builds from. Lengths are units of the 1136×640 layout, y up.
// Every `text`, `title` and `hint` is a simplified-Chinese key, shown in the chosen language.

/// Where on its parent a widget hangs. The widget's own matching point stands there, so a `TopLeft` widget at
/// {10, -10} lies just inside that corner. The last seven stretch along one axis or both.
// clang-format off
enum class Anchor {
    Centre, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight,
    Fill, TopEdge, BottomEdge, LeftEdge, RightEdge, MiddleBand, MiddleColumn,
};
// clang-format on

/// The room that a stretching widget leaves to its parent's sides.
struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Margin All(float width) { return {width, width, width, width}; }
};

struct Place {
    Anchor anchor = Anchor::Centre;
    engine::Vec2 at;
    /// Left out, it is the picture's own size or the usual one for the widget. Ignored along a stretching axis.
    engine::Vec2 size;
    Margin margin;
    /// The point that the widget stands, turns and scales on, when not its anchor's. (0, 0) is its lower left.
    std::optional<engine::Vec2> pivot;

    static Place Filling(float margin = 0) { return {.anchor = Anchor::Fill, .margin = Margin::All(margin)}; }
    static Place Filling(Margin margin) { return {.anchor = Anchor::Fill, .margin = margin}; }
};

enum class Align { Centre, Left, Right, Top, TopLeft };

struct TextLook {
    /// Leave it empty for a label that code writes.
    std::string text;
    float size = 24;
    /// Ink, or white when outlined.
    std::optional<engine::Color> color;
    Align align = Align::Centre;
    /// For text over pictures and dark panels.
    bool outlined = false;
    bool bold = true;
    bool wrap = false;
    /// Never for what a player typed.
    bool markup = false;
    /// Text that is too long gets smaller rather than spill over.
    bool shrink = true;
};

struct ImageLook {
    engine::Color color;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool keepAspect = false;
    bool catchesPointer = false;
};

enum class Tone { Green, Blue, Amber, Red, Plain };

struct ButtonLook {
    std::string text;
    Tone tone = Tone::Green;
    /// A sprite before the text.
    std::string icon;
    float textSize = 26;
};

struct DialogLook {
    engine::Vec2 size;
    std::string title;
    bool dark = false;
};

struct SliderLook {
    float min = 0;
    float max = 1;
    float value = 0;
    engine::Color color = Palette::Leaf;
};

struct FieldLook {
    std::string hint;
    /// In UTF-16 units; 0 for no limit.
    int maxLength = 0;
    bool multiline = false;
    float textSize = 22;
};

struct FlowLook {
    float spacing = 8;
    float padding = 0;
    /// Where the children stand when there is room to spare.
    Anchor align = Anchor::Centre;
    /// For a grid; 0 takes as many as fit.
    int columns = 0;
    /// The group grows and shrinks with its children.
    bool fit = false;
};

enum class ListKind { Column, Row, Grid };
