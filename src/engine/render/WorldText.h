#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text in the world, aligned on its object's position. Its style is in design pixels, like a sprite's size.
class WorldText : public Drawable {
public:
    explicit WorldText(std::string text = {}, const TextStyle& style = {}) : style(style), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    Rect Bounds() const override;
    void Draw(Painter& painter, const Material& with) const override;

    /// It never wraps. The drawable's colour multiplies the style's.
    TextStyle style;

private:
    /// What a layout was made from.
    struct Source {
        std::string text;
        TextStyle style;
        int fonts = -1;
    };

    const TextLayout& Layout() const;
    Affine PixelsToWorld() const;

    std::string text_;
    mutable Source source_;
    mutable TextLayout layout_;
};

} // namespace engine
