#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Painter;
}

struct GuiStyle {
    engine::SpritePtr background;
    engine::TextStyle text;
};

/// One frame of a debug display that is described anew in every frame. Positions are pixels from the top left of the
/// screen or of the open group, y down.
class ImmediateGui {
public:
    ImmediateGui() = default;
    /// `click` is where this frame's click fell, if any, as the engine's input gives it.
    ImmediateGui(Vec2 screenSize, std::optional<Vec2> click);

    /// Unsmoothed, from rows of `width` pixels, the bottom one first.
    static engine::SpritePtr MakePicture(int width, std::span<const Color> pixels, engine::SliceBorder border = {});

    void Box(Vec2 position, Vec2 size, std::string_view text, const GuiStyle& style);
    /// True when it was clicked in this frame.
    bool Button(Vec2 position, Vec2 size, std::string_view text, const GuiStyle& style);
    /// At the picture's own size.
    void DrawTexture(Vec2 position, const engine::SpritePtr& picture);
    /// What `draw` adds is placed from the group's corner and cut off at its edges.
    void Group(Vec2 position, Vec2 size, const std::function<void()>& draw);

    void Paint(engine::Painter& painter) const;

private:
    struct Item {
        engine::Rect area;
        engine::Rect clip;
        engine::SpritePtr picture;
        std::optional<engine::TextLayout> text;
    };

    engine::Rect OnScreen(Vec2 position, Vec2 size) const;

    // All in the engine's screen space, y up.
    Vec2 corner_;
    engine::Rect clip_;
    std::optional<Vec2> click_;
    std::vector<Item> items_;
};

/// Has a function describe an `ImmediateGui` once a frame, and paints that over the picture.
class GuiPass : public Component {
public:
    explicit GuiPass(Callback<ImmediateGui&> describe) : describe_(std::move(describe)) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Paint(engine::Painter& painter) { gui_.Paint(painter); }

    Callback<ImmediateGui&> describe_;
    ImmediateGui gui_;
};
