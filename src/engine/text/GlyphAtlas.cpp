#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"

namespace engine {
namespace {

constexpr int kTexelsPerEm = 56;
/// A page holds about two hundred glyphs, twice what a match shows; more pages come as they are needed. The driver
/// clears a page whole, so a larger one would hold its memory empty.
constexpr int kPageSide = 1024;
constexpr int kReachTexels = static_cast<int>(GlyphAtlas::kReach * kTexelsPerEm);

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

Vec2 GlyphAtlas::Ramp(float pixelsPerEm, float swell) {
    // A texel runs from 0 at full reach outside the edge to 1 at full reach inside.
    const float factor = 2 * kReach * pixelsPerEm;
    const float offset = (swell - kReach) * pixelsPerEm + 0.5f;
    return {factor, std::min(offset, 0.0f)};
}

const GlyphAtlas::Cell& GlyphAtlas::CellOf(const GlyphShape& shape) {
    if (const auto known = cells_.find(&shape); known != cells_.end()) return known->second;

    const GlyphBitmap field = DistanceField(Fonts::Rasterise(shape, kTexelsPerEm), kReachTexels);
    const PixelSize corner = Reserve(field.size);
    pages_.back()->Update(corner, field.size, field.coverage);
    const Vec2 pen = Vec2(corner - field.corner) / float{kPageSide};
    return cells_[&shape] = {pages_.back().get(), Affine::Of(pen, 0, Vec2(float{kTexelsPerEm} / kPageSide))};
}

PixelSize GlyphAtlas::Reserve(PixelSize size) {
    if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > kPageSide) {
        pages_.push_back(
            std::make_unique<Texture>(TextureOptions{.size = PixelSize(kPageSide), .format = PixelFormat::Red}));
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

} // namespace engine
