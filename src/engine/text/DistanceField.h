#pragma once

#include "engine/text/Fonts.h"

namespace engine {

/// The glyph with a margin, each pixel holding its distance to the edge: 0 at `reach` pixels outside, 255 at `reach`
/// inside. FreeType's own fields take milliseconds a glyph, too slow for a screen full of Chinese.
GlyphBitmap DistanceField(const GlyphBitmap& glyph, int reach);

} // namespace engine
