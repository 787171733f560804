/*
 * Reads text with simple tags into characters that carry their style. MatchTags first finds the
 * tags that have a partner; ReadCharacters then walks the bytes, feeding those tags to OpenTags
 * and turning everything else into characters. StripMarkup uses the same walk and drops the
 * styles, while EscapeMarkup writes a form of the bracket that the walk turns back into one.
 */
#include "engine/text/Markup.h"

#include <map>

#include <utf8cpp/utf8.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

/// A word joiner after the bracket: it has no width, and no tag begins with one.
constexpr std::string_view kEscapedBracket = "<\u2060";
constexpr size_t kLongestTag = 24;

struct Tag {
    enum class Kind { Bold, Italic, Color };

    Kind kind;
    bool closes = false;
    Color color;
    size_t length = 0;
};

/// The tag that `text` begins with.
std::optional<Tag> ParseTag(std::string_view text) {
    // Only the first 24 bytes are searched, closing bracket included. For color=#ff0000 in
    // brackets, end is 14, the name has 13 bytes and the length is 15.
    const size_t end = text.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view name = text.substr(1, end - 1);
    const bool closes = name.starts_with('/');
    name.remove_prefix(closes);
    const auto tag = [&](Tag::Kind kind, Color color = {}) { return Tag{kind, closes, color, end + 1}; };

    if (name == "b") return tag(Tag::Kind::Bold);
    if (name == "i") return tag(Tag::Kind::Italic);
    if (closes && name == "color") return tag(Tag::Kind::Color);
    constexpr std::string_view kColorPrefix = "color=";
    if (closes || !name.starts_with(kColorPrefix)) return std::nullopt;
    std::string_view value = name.substr(kColorPrefix.size());
    // The size check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    const auto color = Color::Parse(value);
    return color ? std::optional(tag(Tag::Kind::Color, *color)) : std::nullopt;
}

/// The tags that have a partner, by offset.
std::map<size_t, Tag> MatchTags(std::string_view text) {
    std::map<size_t, Tag> matched;
    std::map<Tag::Kind, std::vector<std::pair<size_t, Tag>>> unclosed;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const auto tag = ParseTag(text.substr(at));
        if (!tag) continue;
        auto& open = unclosed[tag->kind];
        if (!tag->closes) {
            open.emplace_back(at, *tag);
        } else if (!open.empty()) {
            matched.insert({open.back(), {at, *tag}});
            open.pop_back();
        }
    }
    return matched;
}

/// The tags in force at some point of a text.
struct OpenTags {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;

    void Apply(const Tag& tag) {
        const int change = tag.closes ? -1 : 1;
        switch (tag.kind) {
            case Tag::Kind::Bold: bold += change; break;
            case Tag::Kind::Italic: italic += change; break;
            // Popping needs a colour on the stack, which holds because only matched tags arrive,
            // in text order.
            case Tag::Kind::Color: tag.closes ? colors.pop_back() : colors.push_back(tag.color); break;
        }
    }
};

/// Reads the character at `offset` and steps over it.
char32_t NextCharacter(std::string_view text, size_t& offset) {
    constexpr size_t kLongestCharacter = 4;
    const std::string_view bytes = text.substr(offset, kLongestCharacter);
    auto next = bytes.begin();
    // Four bytes may cut a later character short, but only an error at the very start counts. An
    // invalid byte is stepped over alone, so reading resumes at the next one.
    const bool valid = utf8::find_invalid(bytes.begin(), bytes.end()) != bytes.begin();
    const char32_t character = valid ? utf8::unchecked::next(next) : U'\uFFFD';
    offset += valid ? next - bytes.begin() : 1;
    return character;
}

} // namespace

std::string EscapeMarkup(std::string_view text) {
    return ReplaceAll(text, "<", kEscapedBracket);
}

// The escape is undone as well, so the result must be escaped again before it goes into marked-up
// text.
std::string StripMarkup(std::string_view text) {
    std::u32string characters;
    for (const StyledCharacter& styled : ReadCharacters(text, true)) characters += styled.character;
    return Encode(characters);
}

std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool markup) {
    const auto tags = markup ? MatchTags(text) : std::map<size_t, Tag>();
    std::vector<StyledCharacter> characters;
    OpenTags open;
    for (size_t offset = 0; offset < text.size();) {
        if (const auto tag = tags.find(offset); tag != tags.end()) {
            open.Apply(tag->second);
            offset += tag->second.length;
            continue;
        }
        StyledCharacter styled{.offset = static_cast<int>(offset), .bold = open.bold > 0, .italic = open.italic > 0};
        if (!open.colors.empty()) styled.color = open.colors.back();
        if (markup && text.substr(offset).starts_with(kEscapedBracket)) {
            styled.character = U'<';
            offset += kEscapedBracket.size();
        } else {
            styled.character = NextCharacter(text, offset);
        }
        characters.push_back(styled);
    }
    return characters;
}

} // namespace engine
