/*
 * Swaps emoji codes in a message for pictures drawn over a text label. SetMessage puts
 * placeholders in the text and notes, by byte offset, which atlas cell belongs where. When the
 * label is laid out, ModifyGlyphs looks up those offsets, works out the picture boxes and removes
 * the placeholder glyphs; Draw then paints the pictures after the text. The offsets refer to the
 * laid-out text, not to the message as it was passed in.
 */
#include "social/chat/EmojiText.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

constexpr std::string_view kPlaceholder = "XX";
/// A picture's side, as a share of the width of its two placeholders.
constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 0.7f;
/// Keeps the neighbouring cells from bleeding in.
constexpr float kCellInset = 1.0f / 64;

// Zero-based positions in a tab-separated row: kSize is 5, so a row needs at least six columns.
enum Column { kCode = 1, kX = 3, kY, kSize };

bool Parse(std::string_view text, float& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

} // namespace

EmojiText::Table EmojiText::ParseTable(std::string_view text) {
    Table table;
    const auto lines = Split(text, "\n");
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const auto columns = Split(lines[i], "\t");
        EmojiInfo cell;
        // Parse wants the number to fill its whole column, so the size is trimmed first of
        // anything trailing, such as a carriage return. A repeated code fails to emplace and ends
        // the table just as a bad number does.
        const bool parsed = columns.size() > kSize && Parse(columns[kX], cell.x) && Parse(columns[kY], cell.y) &&
                            Parse(Trim(columns[kSize]), cell.size);
        if (parsed && table.emplace(columns[kCode], cell).second) continue;
        Log::Error("The emoji table ends at its bad line {}", i + 1);
        break;
    }
    return table;
}

const EmojiText::Table& EmojiText::EmojiIndexDict() {
    static const Table table = ParseTable(Resources::LoadText("text/emoji.txt").value_or(""));
    return table;
}

size_t EmojiText::CodeLength(std::string_view text) {
    if (!text.starts_with('[')) return 0;
    // In "[12]" the digits stop at 3, where the bracket closes, so the length is 4. "[]" and
    // "[1a]" give 0.
    const size_t end = text.find_first_not_of("0123456789", 1);
    return end != text.npos && end > 1 && text[end] == ']' ? end + 1 : 0;
}

void EmojiText::SetMessage(std::string_view message) {
    std::string laidOut;
    emoji_.clear();
    while (!message.empty()) {
        const size_t length = CodeLength(message);
        // "a[1]b" is laid out as "aXXb" with the picture noted at offset 1. An "XX" typed by hand
        // gets no entry and stays text.
        if (const auto known = EmojiIndexDict().find(message.substr(0, length)); known != EmojiIndexDict().end()) {
            emoji_[static_cast<int>(laidOut.size())] = known->second;
        }
        laidOut += length > 0 ? kPlaceholder : message.substr(0, 1);
        message.remove_prefix(std::max<size_t>(length, 1));
    }
    if (!atlas_) atlas_ = Resources::LoadSprite("social/emoji");
    SetText({}); // Two messages may lay out alike and differ in their pictures.
    SetText(laidOut);
}

float EmojiText::preferredWidth() const {
    return MeasureText(Text(), style).x;
}

Rect EmojiText::PictureOver(const Rect& glyph) {
    const Vec2 size = glyph.Size();
    // A glyph box 10 wide and 12 high gives a side of 14, shifted right by 4.2 and reaching 1
    // beyond the box above and below.
    const float side = 2 * size.x * ICON_SCALE_OF_DOUBLE_SYMBOLE;
    const float dx = side * 0.3f, dy = (side - size.y) / 2;
    return {{glyph.min.x + dx, glyph.min.y - dy}, {glyph.min.x + dx + side, glyph.max.y + dy}};
}

// Without markup the codes stay as their placeholders.
void EmojiText::ModifyGlyphs(TextLayout& layout) {
    pictures_.clear();
    if (!style.markup) return;
    for (const Glyph& glyph : layout.glyphs) {
        const auto found = emoji_.find(glyph.offset);
        if (found == emoji_.end()) continue;
        // The glyph's box: its advance across, its ink up and down.
        const Rect box{{glyph.pen.x, glyph.quad.min.y}, {glyph.pen.x + glyph.advance, glyph.quad.max.y}};
        pictures_.push_back({PictureOver(box), found->second});
    }
    // This comes after the loop because the pictures are measured from the glyphs that go here:
    // the first placeholder at its noted offset, the second one byte later.
    std::erase_if(layout.glyphs, [&](const Glyph& glyph) {
        return emoji_.contains(glyph.offset) || emoji_.contains(glyph.offset - 1);
    });
}

void EmojiText::Draw(Painter& painter, Color inherited) {
    Label::Draw(painter, inherited);
    if (!atlas_ || Text().empty()) return;
    for (const auto& [quad, cell] : pictures_) {
        const Vec2 corner{cell.x, cell.y}, inset(cell.size * kCellInset);
        const auto piece = atlas_->Cut(quad, {corner + inset, corner + cell.size - inset});
        if (piece) painter.DrawQuad(atlas_->texture.get(), piece->uv, Object().Transform(), piece->rect, inherited);
    }
}
