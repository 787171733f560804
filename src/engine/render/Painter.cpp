/*
 * Turns sprites, quads and triangles into batches for the device, as few as the drawing order
 * allows. Each Draw method fills shape_ in its own space; DrawShape moves it into pixels, and
 * Commit adds it to a batch, or only notes its texture or state while preparing or warming. Flush
 * cuts hidden surfaces, picks what can go unblended and passes the batches to Give, which plays
 * them at once or, between Hold and Submit, keeps them for later. Anything that batches are not
 * keyed by, such as the target or the globals, may change only after a flush.
 */
#include "engine/render/Painter.h"

#include "engine/render/Gpu.h"
#include "engine/render/HiddenSurfaces.h"
#include "engine/render/PointBounds.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// How many batches back a shape looks for one to join.
constexpr size_t kLookBack = 24;
/// Beyond this many texels to a pixel, bilinear filtering skips some and edges crawl.
constexpr float kShrunkFrom = 2;
/// In pixels: the opaque shapes that a blended batch starts with are drawn unblended, by a call of their own, from
/// this much.
constexpr float kUnblendedCallFrom = 128 * 128;

float DoubledArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

/// Judged by the first triangle. One that covers no pixel, as while a picture grows from nothing, asks for no
/// mipmaps: they would cost their page a third more memory for good.
bool IsShrunk(std::span<const BatchVertex> shape, PixelSize textureSize) {
    // A texture of 512 by 512 shown whole on 100 by 100 pixels has 262144 texels against 10000
    // pixels, over the limit of 40000, and so is shrunk; on 300 by 300 it is not. Both areas are
    // doubled, which cancels out.
    const float texels = DoubledArea(shape[0].uv, shape[1].uv, shape[2].uv) * textureSize.x * textureSize.y;
    const float pixels = DoubledArea(shape[0].position, shape[1].position, shape[2].position);
    return pixels >= 1 && texels > pixels * kShrunkFrom * kShrunkFrom;
}

/// Whether an opaque picture drawn like this hides what lies behind it.
bool Hides(Color color, const Material& material) {
    // A shape limited by light may leave pixels out, a partial mask keeps some channels of what is
    // behind, and additive blending keeps all of it.
    return color.a >= 1 && !material.enableHiden && material.colorMask == Material::kAllChannels &&
           material.blend != BlendMode::Additive;
}

/// The four lines that cut one axis of a sliced sprite, and where they lie in the picture.
struct Cuts {
    std::array<float, 4> positions;
    std::array<float, 4> fractions;
};

Cuts Cut(float from, float to, float lowBorder, float highBorder, float spriteSize, float borderScale) {
    const float borders = lowBorder + highBorder;
    // Borders that do not fit shrink together: 8 and 8 on a length of 10 are scaled by 0.625,
    // which puts the lines at 0, 5, 5 and 10. Without borders the scale is 0, to avoid dividing by
    // nothing.
    const float fitted = borders > 0 ? std::min(borderScale, std::abs(to - from) / borders) : 0;
    // Takes the sign of the direction, so that the borders of a mirrored rectangle still run
    // inwards.
    const float scale = std::copysign(fitted, to - from);
    return {{from, from + lowBorder * scale, to - highBorder * scale, to},
            {0, lowBorder / spriteSize, 1 - highBorder / spriteSize, 1}};
}

} // namespace

void Painter::DrawSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color,
                         const Material& material) {
    Makeup makeup = MakeupOf(sprite);
    // When nothing of the sprite falls inside, shape_ stays empty and DrawShape draws nothing.
    if (const auto piece = sprite.Cut(rect)) {
        AddQuad(piece->rect, piece->uv);
        if (DrawsOutlineOnly(sprite, transform, material)) {
            // A fan over the outline, which is convex.
            shape_.clear();
            const auto corner = [&](const Vec2& fraction) {
                return BatchVertex{glm::mix(rect.min, rect.max, fraction), sprite.UvAt(fraction)};
            };
            // An outline of five points gives three triangles, all from the first point.
            for (size_t i = 2; i < sprite.outline.size(); ++i)
                shape_.insert(shape_.end(),
                              {corner(sprite.outline[0]), corner(sprite.outline[i - 1]), corner(sprite.outline[i])});
            makeup = Makeup::Outline;
        }
    }
    // The core is given in fractions of the sprite. A mirrored rectangle swaps its corners, hence
    // the sorting below.
    const Vec2 low = glm::mix(rect.min, rect.max, sprite.core.min),
               high = glm::mix(rect.min, rect.max, sprite.core.max);
    DrawShape(makeup, sprite.texture.get(), transform, color, material, {glm::min(low, high), glm::max(low, high)});
}

bool Painter::DrawsOutlineOnly(const Sprite& sprite, const Affine& transform, const Material& material) const {
    // With Replace even clear texels overwrite what is behind, so leaving them out would change
    // the picture.
    if (sprite.outline.empty() || !material.shader->clearWhereClear || material.blend == BlendMode::Replace)
        return false;
    // Mipmaps read further than the outline reaches. The quad just added tells whether they would be read.
    if (!material.mipmaps || !sprite.texture) return true;
    const Affine toPixels = view_ * transform;
    std::array<BatchVertex, 3> corners{shape_[0], shape_[1], shape_[2]};
    for (BatchVertex& corner : corners) corner.position = toPixels.Point(corner.position);
    return !IsShrunk(corners, sprite.texture->Size());
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color,
                         const Material& material, float borderScale) {
    // Only sprites without a border are trimmed.
    if (!sprite.IsSliced()) return DrawSprite(sprite, transform, rect, color, material);
    const SliceBorder& border = sprite.border;
    const Cuts x = Cut(rect.min.x, rect.max.x, border.left, border.right, sprite.size.x, borderScale);
    const Cuts y = Cut(rect.min.y, rect.max.y, border.bottom, border.top, sprite.size.y, borderScale);
    // The nine pieces share their cut lines and go out as one shape. Where a border is zero,
    // AddQuad drops the piece.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad({{x.positions[column], y.positions[row]}, {x.positions[column + 1], y.positions[row + 1]}},
                    {sprite.UvAt({x.fractions[column], y.fractions[row]}),
                     sprite.UvAt({x.fractions[column + 1], y.fractions[row + 1]})});
        }
    }
    DrawShape(MakeupOf(sprite), sprite.texture.get(), transform, color, material);
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color,
                        const Material& material, float tileScale, Vec2 offset) {
    const Vec2 tile = sprite.size * tileScale;
    if (tile.x <= 0 || tile.y <= 0) return;
    // Only tiles in view are made, however large the rectangle: with tiles of 2 from 0 and a view
    // from 3 to 7, columns 1 to 3.
    const Rect seen = rect.Intersection(transform.Inverse().Bounds(VisibleArea()));
    const Vec2 origin = rect.min - offset;
    const glm::ivec2 first = glm::floor((seen.min - origin) / tile);
    const glm::ivec2 end = glm::ceil((seen.max - origin) / tile);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 corner = origin + tile * Vec2(column, row);
            // Tiles at the rim are cut to the rectangle. Their distance from the uncut corner,
            // over the tile's size, tells which part of the picture remains.
            const Vec2 low = glm::max(corner, rect.min);
            const Vec2 high = glm::min(origin + tile * Vec2(column + 1, row + 1), rect.max);
            if (high.x <= low.x || high.y <= low.y) continue;
            if (sprite.shown == Sprite::kWhole) {
                AddQuad({low, high}, {sprite.UvAt((low - corner) / tile), sprite.UvAt((high - corner) / tile)});
            } else if (const auto piece = sprite.Cut({low, high}, {(low - corner) / tile, (high - corner) / tile})) {
                AddQuad(piece->rect, piece->uv);
            }
        }
    }
    DrawShape(MakeupOf(sprite), sprite.texture.get(), transform, color, material);
}

void Painter::DrawQuad(const Texture* texture, const Rect& uv, const Affine& transform, const Rect& rect, Color color,
                       const Material& material) {
    AddQuad(rect, uv);
    // Without a texture there is nothing in the picture to see through, so the colour and the
    // material alone decide whether it hides what is behind.
    DrawShape(texture ? Makeup::Quads : Makeup::OpaqueQuads, texture, transform, color, material);
}

void Painter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Affine& transform,
                            Color color, const Material& material) {
    // Leftover vertices that make no full triangle are dropped: of 7, 6 are kept.
    for (const Vertex& vertex : vertices.first(vertices.size() / 3 * 3)) shape_.push_back({vertex.position, vertex.uv});
    DrawShape(Makeup::Triangles, texture, transform, color, material);
}

void Painter::PushClip(const Rect& rect) {
    // Kept in pixels, so a later change of view would not move it. Meeting the clip already in
    // force means that an inner clip can only narrow an outer one. A turned rectangle clips by its
    // upright bounds.
    clips_.push_back(view_.Bounds(rect).Intersection(VisiblePixels()));
}

void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Painter::SetTarget(const RenderTexture* target, const Affine& view) {
    // Has to come before target_ changes, as the open batches belong to the old one. A new view
    // alone needs no flush: their vertices are in pixels already.
    if (target != target_) Flush();
    target_ = target;
    targetSize_ = target ? target->Size() : Window::Size();
    view_ = view;
    clips_.clear();
    preparing_ = warming_ = false;
}

void Painter::StartPreparing(const Affine& view) {
    SetTarget(nullptr, view);
    preparing_ = true;
}

void Painter::LoadPrepared() {
    // The list is emptied as it is read, so each round of preparing starts afresh. The flag is set
    // if at least one shape wanted the texture shrunk.
    for (const auto& [texture, shrunk] : std::exchange(prepared_, {})) texture->Prepare(shrunk);
}

void Painter::StartWarming() {
    // Open batches have to go out first: the Give in Warm may reset the list, and they would be
    // lost.
    Flush();
    warming_ = true;
}

void Painter::Warm() {
    warming_ = false;
    // An empty range of batches, so that only the states are passed on, in their turn among the
    // held work.
    Give(std::nullopt, batchCount_, batchCount_, std::exchange(warmed_, {}));
}

Rect Painter::VisibleArea() const {
    return view_.Inverse().Bounds(VisiblePixels());
}

void Painter::Clear(Color color) {
    // Drops the open batches undrawn, as the clear would paint over them. Those already held lie
    // before openFrom_ and stay.
    batchCount_ = openFrom_;
    Give(color, batchCount_, batchCount_);
}

ShaderGlobals& Painter::EditGlobals() {
    // Batches are drawn with the globals as they are when given, so what was drawn before the edit
    // must go out first. Make the edit before drawing anything more.
    Flush();
    return globals_;
}

void Painter::Flush() {
    const size_t first = openFrom_;
    if (batchCount_ == first) return;
    drawCalls_ += static_cast<int>(batchCount_ - first);
    const auto batches = std::span(batches_).subspan(first, batchCount_ - first);
    // Has to run before the vertices are added up below, as it changes how many each shape has.
    CutHiddenSurfaces(batches);
    // Blending what is opaque changes nothing but the cost: the rasteriser would read every pixel under it, and could
    // not drop what it covers. A whole batch, or the opaque shapes it starts with when they are large enough to be
    // worth a call of their own.
    for (Batch& batch : batches) {
        if (batch.state.blend != BlendMode::Alpha) continue;
        // Finds the first shape that needs blending. Only the run before it can be split off,
        // since shapes in a batch keep their order.
        const auto firstBlended = std::ranges::find(batch.shapes, false, &Batch::Shape::opaque);
        if (firstBlended == batch.shapes.end()) {
            batch.state.blend = BlendMode::Replace;
            continue;
        }
        float area = 0;
        size_t vertices = 0;
        for (const Batch::Shape& shape : std::ranges::subrange(batch.shapes.begin(), firstBlended)) {
            area += shape.bounds.Size().x * shape.bounds.Size().y;
            vertices += shape.vertexCount;
        }
        // One opaque shape of 200 by 100 pixels, 20000 in all, is enough; one of 100 by 100 is
        // not.
        if (area >= kUnblendedCallFrom) {
            batch.unblendedVertices = vertices;
            ++drawCalls_;
        }
    }
    Give(std::nullopt, first, batchCount_);
}

void Painter::Give(std::optional<Color> clear, size_t first, size_t end, std::vector<BatchState> warmed) {
    // The globals are copied, so that later edits do not reach work that is held. The batches are
    // named by index, as batches_ may move in memory while it grows.
    Held held{target_, clear, first, end, globals_, std::move(warmed)};
    if (holding_) {
        held_.push_back(std::move(held));
        // New shapes may no longer join the batches before this point, so held work stays as it
        // was given.
        openFrom_ = batchCount_;
        return;
    }
    Play(held);
    // Only the count goes back to zero. The batches keep their storage for the next shapes.
    batchCount_ = openFrom_ = 0;
}

// The clear comes first, as it would wipe out the draws.
void Painter::Play(const Held& held) {
    Gpu& gpu = Gpu::Get();
    if (held.clear) gpu.Clear(held.target, *held.clear);
    if (held.first != held.end)
        gpu.Draw(held.target, std::span(batches_).subspan(held.first, held.end - held.first), held.globals);
    if (!held.warmed.empty()) gpu.Warm(held.target, held.warmed, held.globals);
}

void Painter::Hold() {
    holding_ = true;
}

void Painter::Submit() {
    holding_ = false;
    // Played in the order given, as a later target may be painted from an earlier one.
    for (const Held& held : held_) Play(held);
    held_.clear();
    // The batches still being filled, if any, move to the front.
    std::rotate(batches_.begin(), batches_.begin() + static_cast<std::ptrdiff_t>(openFrom_),
                batches_.begin() + static_cast<std::ptrdiff_t>(batchCount_));
    // With 7 batches, of which the last 2 are open, those 2 are now at the front and the count is
    // 2. The played ones behind them are reused later.
    batchCount_ -= std::exchange(openFrom_, 0);
}

void Painter::AddQuad(const Rect& rect, const Rect& uv) {
    // Tests for equal edges only: a mirrored rectangle, with its minimum above its maximum, is
    // still drawn.
    if (rect.min.x == rect.max.x || rect.min.y == rect.max.y) return;
    const BatchVertex bottomLeft{rect.min, uv.min};
    const BatchVertex topRight{rect.max, uv.max};
    const BatchVertex bottomRight{{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}};
    const BatchVertex topLeft{{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}};
    // CutHiddenSurfaces relies on this order: six vertices to a quad, the first and the third
    // being opposite corners.
    shape_.insert(shape_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void Painter::DrawShape(Makeup makeup, const Texture* texture, const Affine& transform, Color color,
                        const Material& material, const Rect& core) {
    // Whichever way a shape ends, shape_ has to be left empty, or the next would be drawn along
    // with it.
    if (shape_.empty() || color.a <= 0) return shape_.clear();
    const Affine toPixels = view_ * transform;
    const auto tint = Pack(color);
    const auto body = Pack(material.bodyColor), foot = Pack(material.footColor), head = Pack(material.headColor);
    // Colours travel with each vertex rather than in the state, so shapes that differ only in
    // colour can share a batch.
    for (BatchVertex& vertex : shape_)
        vertex = {toPixels.Point(vertex.position), vertex.uv, {}, tint, body, foot, head};

    BatchState state = StateOf(texture, material);
    state.shrunk = material.mipmaps && texture && IsShrunk(shape_, texture->Size());
    const bool opaque = makeup == Makeup::OpaqueQuads && Hides(color, material);
    // Neither turned nor skewed; mirroring is allowed. Only then do the pixel bounds match the
    // shape, which cutting by rectangles needs.
    const bool square = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
    const bool upright = square && (makeup == Makeup::Quads || makeup == Makeup::OpaqueQuads);
    // Mipmaps would mix the clear texels around a core into it.
    const bool coreHides = square && core.min != core.max && !state.shrunk && Hides(color, material);
    // An empty cover means that nothing is hidden for certain.
    Commit(state, {.upright = upright, .opaque = opaque, .cover = coreHides ? toPixels.Bounds(core) : Rect{}});
}

void Painter::Commit(BatchState state, Batch::Shape shape) {
    if (shape_.empty()) return;
    if (preparing_) {
        prepared_[state.texture] |= state.shrunk;
        return shape_.clear();
    }
    if (warming_) {
        // Opaque shapes may be drawn unblended, by a state of their own.
        for (const bool replaced : {false, shape.opaque && state.blend == BlendMode::Alpha}) {
            BatchState warmed = state;
            if (replaced) warmed.blend = BlendMode::Replace;
            // Warming draws without a clip, so states that differ only by it count as one.
            warmed.clip.reset();
            if (state.texture->IsLoaded() && std::ranges::find(warmed_, warmed) == warmed_.end())
                warmed_.push_back(warmed);
        }
        return shape_.clear();
    }
    // A picture that passes through small sizes as it pops in is drawn as the others of its page are, and so with them.
    state.shrunk = state.shrunk && state.texture->DrawnShrunkFromMipmaps();
    const Rect bounds = BoundsOf(shape_, &BatchVertex::position);
    if (const Rect visible = VisiblePixels(); bounds.Overlaps(visible)) {
        shape.bounds = bounds.Intersection(visible);
        // A solid upright quad covers all its visible part, other shapes only as much of their
        // core as is in view.
        shape.cover = shape.opaque && shape.upright ? shape.bounds : shape.cover.Intersection(shape.bounds);
        shape.vertexCount = shape_.size();
        // Only a shape that sticks out of the clip carries it. One wholly inside looks the same
        // without, and can join batches that have none.
        if (!clips_.empty() && shape.bounds != bounds) state.clip = visible;
        Batch& batch = BatchFor(state, shape.bounds);
        batch.triangles.insert(batch.triangles.end(), shape_.begin(), shape_.end());
        batch.shapes.push_back(shape);
    }
    shape_.clear();
}

// A shape may be drawn early, with a batch of its kind, as long as it passes nothing that it overlaps.
Batch& Painter::BatchFor(const BatchState& state, const Rect& bounds) {
    Batch* earliest = nullptr;
    // Goes back from the newest open batch, at most kLookBack of them, which bounds the cost of
    // each shape.
    for (size_t back = 1; back <= std::min(batchCount_ - openFrom_, kLookBack); ++back) {
        Batch& batch = batches_[batchCount_ - back];
        // Asked before the overlap, because joining a batch places the shape after all in it,
        // where overlapping is fine. The search goes on, as an even earlier batch may match.
        if (batch.state == state) earliest = &batch;
        if (std::ranges::any_of(batch.shapes, [&](const auto& other) { return other.bounds.Overlaps(bounds); })) break;
    }
    if (earliest) return *earliest;

    // Grows only when no used batch is left over; otherwise an old one is emptied and its storage
    // serves again.
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.state = state;
    batch.triangles.clear();
    batch.shapes.clear();
    batch.unblendedVertices = 0;
    return batch;
}

Rect Painter::VisiblePixels() const {
    return clips_.empty() ? Rect{{0, 0}, targetSize_} : clips_.back();
}

// The material's palette is left out, as the vertices carry it. The clip and the shrunk flag are
// filled in later.
BatchState Painter::StateOf(const Texture* texture, const Material& material) {
    return {.shader = material.shader,
            .texture = texture ? texture : &Texture::White(),
            .enableHiden = material.enableHiden,
            .colorMask = material.colorMask,
            .blend = material.blend};
}

BatchVertex::Bytes Painter::Pack(Color color) {
    // Adding a half rounds to the nearest step: 0.5 becomes 128, and 1 gives 255. Clamping first
    // keeps brighter colours from overflowing the byte.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace engine
