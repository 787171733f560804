#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One character of one face. Lengths are in ems, from the pen on the baseline.
struct GlyphShape {
    int face = 0;
    unsigned index = 0;
    float advance = 0;
    Rect ink;
};

/// How much of each pixel a glyph covers, the bottom row first.
struct GlyphBitmap {
    /// Of the bottom left pixel, from the pen.
    glm::ivec2 corner;
    glm::ivec2 size;
    std::vector<uint8_t> coverage;
};

/// The installed faces, opened when first needed.
namespace Fonts {

/// "zh-Hans", "zh-Hant", "ja" or "en": Chinese and Japanese draw some shared characters differently.
void SetLanguage(std::string_view language);
/// Changes whenever earlier layouts have gone stale.
int Revision();

/// From the face of `language`, else of the language set, or else from any face that has the character. The shape
/// lasts for the process.
const GlyphShape& ShapeOf(char32_t character, bool bold, std::string_view language = {});
GlyphBitmap Rasterise(const GlyphShape& shape, int pixelsPerEm);

} // namespace Fonts
} // namespace engine
