#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace engine {

/// The glyphs drawn so far, each kept once as a field of distances to its edge. One field serves every size and
/// outline width, so scaling text rasterises nothing.
class GlyphAtlas {
public:
    /// How far from the edge a field reaches, in ems.
    static constexpr float kReach = 0.25f;
    static constexpr float kWidestOutline = 0.2f;

    struct Cell {
        const Texture* page = nullptr;
        Affine emToUv;
    };

    static GlyphAtlas& Get();
    /// The factor and offset that turn a texel into the coverage of a glyph swollen by `swell` ems.
    static Vec2 Ramp(float pixelsPerEm, float swell);

    const Cell& CellOf(const GlyphShape& shape);

private:
    /// Finds room on the last page, adding one when it is full.
    PixelSize Reserve(PixelSize size);

    std::unordered_map<const GlyphShape*, Cell> cells_;
    std::vector<std::unique_ptr<Texture>> pages_;
    PixelSize cursor_;
    int rowHeight_ = 0;
};

} // namespace engine
