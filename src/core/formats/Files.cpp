/*
 * Turns a file's bytes into lines. Create reads the file, and the constructor decodes to UTF-8,
 * unifies line ends and splits. GetNextLine then walks the lines until ResetLines starts over.
 */
#include "core/formats/Files.h"

#include <iterator>

#include <utf8.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace {

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    // An odd last byte is dropped. The bytes 41 00 give 0x0041 in little-endian order.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const uint8_t first = bytes[i];
        const uint8_t second = bytes[i + 1];
        units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    std::string text;
    // Throws a utf8::exception on an unpaired surrogate; Create catches it, but a direct caller of
    // the constructor must do so itself.
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

std::string ToUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    return engine::ValidUtf8(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
}

} // namespace

std::shared_ptr<Files> Files::Create(std::string_view file) {
    const auto path = engine::AssetRoot() / "Resources" += fmt::format("/{}", file);
    try {
        if (const auto contents = engine::ReadFile(path)) return std::make_shared<Files>(*contents);
        engine::Log::Error("open file error Cannot read {}", path.string());
    } catch (const utf8::exception& error) {
        engine::Log::Error("open file error {} in {}", error.what(), path.string());
    }
    return nullptr;
}

Files::Files(std::string_view contents) {
    // "\r\n" has to go first, or each would become two line ends and add an empty line.
    const std::string text = engine::ReplaceAll(engine::ReplaceAll(ToUtf8(contents), "\r\n", "\n"), "\r", "\n");
    lines_ = engine::Split(text, "\n");
    // A final line end is no extra line: "a\nb\n" gives two lines, while "a\n\n" keeps one empty
    // line after "a". back() needs Split to give at least one piece.
    if (lines_.back().empty()) lines_.pop_back();
    if (!lines_.empty()) str_ = engine::ReplaceAll(text, "\n", "");
}

std::optional<std::string> Files::GetNextLine() {
    if (currentIndex_ >= GetLineCount()) return std::nullopt;
    return lines_[currentIndex_++];
}

Files& Files::ResetLines() {
    currentIndex_ = 0;
    return *this;
}
