/*
 * Lays out short texts in boxes of known size and compares line breaks, caret positions, markup
 * and glyph shapes with fixed results. Positions grow upwards, so a later line has a smaller y,
 * and text offsets count bytes of UTF-8, not characters.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace {

/// The text with "|" between its lines.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Neighbouring glyphs at different heights mean a new line. A line feed has a glyph of its
        // own on the line it ends, so it shows up before the bar.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) text += U'|';
        text += layout.glyphs[i].character;
    }
    return Encode(text);
}

TEST(TextLayoutTest, BreaksBetweenWordsAndIdeographsButKeepsPunctuation) {
    // Four ideographs of size 10 fill the width of 40. A full stop may not begin a line, so it
    // takes the character before it along; an opening bracket may not end one. A word too long for
    // a line is cut inside.
    const std::pair<const char*, const char*> cases[] = {
        {"one two six", "one two |six"},
        {"一二三四五六", "一二三四|五六"},
        {"一二三四。五", "一二三|四。五"},
        {"一二三「四五", "一二三|「四五"},
        {"一二三goose", "一二三|goose"},
        {"WWWWWW", "WWWW|WW"},
        {"a\n\nb", "a\n|\n|b"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(LayOutText(text, {.size = 10, .wrap = true}, {{0, 0}, {40, 100}})), lines);
    }
}

TEST(TextLayoutTest, TextFitsItsMeasuredSizeAndShrinksIntoLess) {
    TextStyle style{.size = 23, .wrap = true};
    const Vec2 size = MeasureText("Emergency meeting", style);
    EXPECT_EQ(LayOutText("Emergency meeting", style, {{0, 0}, size}).lineCount, 1);

    style.minSize = 8;
    const TextLayout shrunk = LayOutText("Emergency meeting", style, {{0, 0}, {60, 200}});
    EXPECT_EQ(Lines(shrunk), "Emergency |meeting");
    EXPECT_LE(shrunk.bounds.Size().x, 60);
}

TEST(TextLayoutTest, CaretsFollowBytesAndLines) {
    const TextStyle style{.size = 10, .horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Top};
    const TextLayout layout = LayOutText("一二\n三\n", style, {{0, 0}, {100, 100}});
    // Byte 3 lies between the two characters, one width of 10 from the right edge. Byte 11 is the
    // end of the text, on the empty third line, two line heights of 12.5 further down.
    EXPECT_EQ(layout.CaretPosition(3), Vec2(90, 87.5f));
    EXPECT_EQ(layout.CaretPosition(11), Vec2(100, 62.5f));
    EXPECT_EQ(layout.OffsetAt({0, 80}), 7);
    // A point above and to the right falls to the end of the first line, before its line feed at
    // byte 6.
    EXPECT_EQ(layout.OffsetAt({500, 500}), 6);
    EXPECT_EQ(LayOutText("", style, {{0, 0}, {100, 100}}).CaretPosition(0), Vec2(100, 87.5f));
}

TEST(TextLayoutTest, OnlyMatchedTagsAreMarkupAndEscapedWordsNever) {
    // In the last case the escaped part ends in an opening bracket, which must not form a closing
    // tag with the text after it.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<i>b</i></b>", "ab"},
        {"<b>a", "<b>a"},
        {"a</color>", "a</color>"},
        {"<color=nonsense>a</color>", "<color=nonsense>a</color>"},
        {"<size=9>a</size> 1<2", "<size=9>a</size> 1<2"},
        {"<<b>a</b>\xE4\xB8", "<a\uFFFD\uFFFD"},
        {"<b>" + EscapeMarkup("</b><i>x</i><") + "/b></b>", "</b><i>x</i></b>"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(StripMarkup(text), shown);

    const TextLayout layout = LayOutText("<color=red>a<color=#00F>b</color>c</color>d", {.markup = true}, {});
    std::vector<Color> colors;
    for (const Glyph& glyph : layout.glyphs) colors.push_back(glyph.color);
    EXPECT_TRUE(colors == (std::vector{Color::Red, Color::Blue, Color::Red, Color::White}));
    EXPECT_EQ(LayOutText("<b>a</b>", {}, {}).glyphs.size(), 8u);
}

TEST(TextLayoutTest, TheLanguageChoosesTheFormOfASharedCharacter) {
    Fonts::SetLanguage("zh-Hans");
    const unsigned chinese = Fonts::ShapeOf(U'骨', false).index;
    Fonts::SetLanguage("ja");
    EXPECT_NE(Fonts::ShapeOf(U'骨', false).index, chinese);

    const auto drawn = [](std::string_view font) {
        return LayOutText("骨", {.font = font}, {}).glyphs.at(0).shape->index;
    };
    EXPECT_EQ(drawn("zh-Hans"), chinese) << "a text's own font beats the language";
    EXPECT_NE(drawn({}), chinese);
}

} // namespace
