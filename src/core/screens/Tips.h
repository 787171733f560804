#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// The body of `ShowTipNew`; `TipContent::TipData` to its readers.
struct TipData {
    std::string tip; ///< Already translated.
    Color color;
    FontStyle tipStyle = FontStyle::Normal;

    void setValues(std::string t, float r, float g, float b, float a, FontStyle type) {
        *this = {std::move(t), {r, g, b, a}, type};
    }
};

/// What the scene's floating tip (`TipContent`) shows, sent on the bus. Each translates `key` and sends it: as a
/// plain notice, in bold, and in bold with a buzz.
namespace Tips {

void Notice(std::string_view key);
void Stress(std::string_view key, Color color = Color::Red);
void Refuse(std::string_view key, Color color = Color::Red);

} // namespace Tips
