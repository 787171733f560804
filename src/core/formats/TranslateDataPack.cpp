/*
 * Tells commands from plain data by the prefix "cmd" and splits a command's arguments for typed
 * access by index.
 */
#include "core/formats/TranslateDataPack.h"

#include "engine/base/Checked.h"
#include "engine/base/Strings.h"

std::optional<TranslateDataPack> TranslateDataPack::Decode(std::string_view msg) {
    constexpr int kPrefixLength = 4; // "cmd" and any one character
    // Counted in UTF-16 units, as the slice below is, not in the bytes of `msg`.
    const int length = engine::Utf16Length(msg);
    if (length < kPrefixLength) return std::nullopt;
    if (!msg.starts_with("cmd")) return TranslateDataPack{.isCustomData = false, .data = std::string(msg)};
    // "cmd:12:ab" loses its first four characters and splits into "12" and "ab", so index 0 is the
    // first argument.
    return TranslateDataPack{.customs = engine::Split(engine::Utf16Slice(msg, kPrefixLength, length), ":")};
}

int TranslateDataPack::GetInt(int index) const {
    return engine::Parse<int>(GetString(index));
}

float TranslateDataPack::GetFloat(int index) const {
    return engine::Parse<float>(GetString(index));
}

const std::string& TranslateDataPack::GetString(int index) const {
    return engine::At(customs, index);
}
