/*
 * Turns laid-out text into textured quads, one for each glyph with ink. `DrawText` first drops
 * text that would not be seen, then has `AddGlyphs` run over the layout for the outline, if it has
 * one, and again for the letters. `AddGlyphs` builds the quads in em units and moves them to
 * pixels itself, so `shape_` is ready when it reaches `Commit`.
 */
#include "engine/render/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;
/// Thin strokes fade when blended without gamma; this many pixels on each side give them their weight back.
constexpr float kStrokeGain = 0.06f;

// The square root of the area's growth, so turning and mirroring do not change it: scales of 2 and
// 8 give 4.
float ScaleOf(const Affine& transform) {
    return std::sqrt(std::abs(transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x));
}

} // namespace

void Painter::DrawText(const TextLayout& layout, const Affine& transform, Color tint, const Material& material) {
    const Affine toPixels = view_ * transform;
    // Also keeps `pixelsPerEm` at 1 or more for the divisions in `AddGlyphs`.
    if (tint.a <= 0 || ScaleOf(toPixels) * layout.style.size < 1) return;
    if (!toPixels.Bounds(layout.bounds.Grown(layout.style.size)).Overlaps(VisiblePixels())) return;

    Material text = material;
    text.shader = &Shader::Text;
    // All outlines come first, so that none cuts into the letter before it.
    if (layout.style.outlineWidth > 0) AddGlyphs(layout, toPixels, tint, true, text);
    AddGlyphs(layout, toPixels, tint, false, text);
}

void Painter::AddGlyphs(const TextLayout& layout, const Affine& toPixels, Color tint, bool outline,
                        const Material& material) {
    const TextStyle& style = layout.style;
    const float pixelsPerEm = ScaleOf(toPixels) * style.size;
    const float swell = outline ? std::min(style.outlineWidth / style.size, GlyphAtlas::kWidestOutline) : 0;
    // One pixel more than the outline: at 20 pixels to an em, 0.05 em, unless `kReach` is less.
    const float margin = std::min(swell + 1 / pixelsPerEm, GlyphAtlas::kReach);
    const Vec2 ramp = GlyphAtlas::Ramp(pixelsPerEm, swell + kStrokeGain / pixelsPerEm);

    const Texture* page = nullptr;
    for (const Glyph& glyph : layout.glyphs) {
        if (!glyph.HasInk()) continue;
        const GlyphAtlas::Cell& cell = GlyphAtlas::Get().CellOf(*glyph.shape);
        // The quads gathered so far belong to the page before, so they are committed with it
        // before the first quad of another page is added.
        if (cell.page != page) Commit(StateOf(std::exchange(page, cell.page), material));

        const Rect quad = glyph.shape->ink.Grown(margin);
        const size_t first = shape_.size();
        AddQuad(quad, cell.emToUv.Bounds(quad));

        // The slant moves a point sideways by its height: at size 30, one that is 1 em up goes 6
        // units right.
        const Affine place{{style.size, 0}, {glyph.italic ? style.size * kItalicSlant : 0, style.size}, glyph.pen};
        const Affine emToPixels = toPixels * place;
        const Color edge = style.outlineColor;
        const auto color = Pack(outline ? edge.WithAlpha(edge.a * glyph.color.a * tint.a) : glyph.color * tint);
        for (BatchVertex& vertex : std::span(shape_).subspan(first)) {
            vertex = {emToPixels.Point(vertex.position), vertex.uv, ramp, color};
        }
    }
    Commit(StateOf(page, material));
}

} // namespace engine
