#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"
#include "engine/widgets/Label.h"

/// A label that draws each emoji code, such as "[1]", as a picture. The text is laid out with "XX" in place of every
/// code, and a code that the table lacks stays that. So does every code while `style.markup` is off.
class EmojiText : public Label {
public:
    /// A square cell of the atlas, from its lower left corner, in fractions of the atlas.
    struct EmojiInfo {
        float x = 0, y = 0, size = 0;
    };
    using Table = std::map<std::string, EmojiInfo, std::less<>>;

    /// Reads up to the first bad line.
    static Table ParseTable(std::string_view text);
    static const Table& EmojiIndexDict();
    static std::string CodeOf(int index) { return "[" + std::to_string(index) + "]"; }
    /// The length of the code that `text` starts with, or 0.
    static size_t CodeLength(std::string_view text);

    /// In place of `SetText`; `Text` is then the text as laid out.
    void SetMessage(std::string_view message);
    /// On a single line.
    float preferredWidth() const;
    /// Where the picture stands that replaces two placeholders, from the box of the first: a square of 0.7 of their
    /// width, a little right of the box's left edge and centred on its height.
    static engine::Rect PictureOver(const engine::Rect& glyph);
    /// Those of the last layout.
    int PictureCount() const { return static_cast<int>(pictures_.size()); }

    void Draw(engine::Painter& painter, Color inherited) override;

private:
    struct Picture {
        engine::Rect quad;
        EmojiInfo cell;
    };

    void ModifyGlyphs(engine::TextLayout& layout) override;

    /// By the byte offset of the first placeholder.
    std::map<int, EmojiInfo> emoji_;
    std::vector<Picture> pictures_;
    engine::SpritePtr atlas_;
};
