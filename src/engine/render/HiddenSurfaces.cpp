/*
 * Spares the rasteriser pixels that later shapes paint over. A first pass lists the large covers
 * of all batches in drawing order; a second walks the same shapes, drops each cover from the list
 * as it reaches its owner, and cuts large upright quads with those that remain. Vertex counts are
 * rewritten along with the triangles, as later steps find the shapes by them.
 */
#include "engine/render/HiddenSurfaces.h"

namespace engine {
namespace {

/// In pixels. Smaller shapes are neither cut nor cut with: the extra triangles would cost more than they save.
constexpr float kWorthwhileArea = 64 * 64;
constexpr size_t kQuadVertices = 6;

// A shape that hides nothing has an empty cover, so this rules it out as well.
bool IsLarge(const Rect& area) {
    return area.Size().x * area.Size().y >= kWorthwhileArea;
}

/// The pixels whose centres lie inside for certain, however the rasteriser rounds.
Rect WholePixels(const Rect& rect) {
    // Pixel 10 has its centre at 10.5. An edge exactly there might or might not fill it, so a
    // cover that begins at 10.5 counts from 11 and one that ends there counts to 10.
    constexpr float kDoubt = 0.01f;
    return {glm::round(rect.min + kDoubt), glm::round(rect.max - kDoubt)};
}

/// Adds the part `area` of an upright quad that runs from the corner `from` to the corner `to`.
void AddPiece(std::vector<BatchVertex>& triangles, const BatchVertex& from, const BatchVertex& to, const Rect& area) {
    // Negative for a mirrored quad, which keeps its picture mirrored. It cannot divide by zero:
    // AddUncovered has dropped areas without width or height before.
    const Vec2 uvPerPixel = (to.uv - from.uv) / (to.position - from.position);
    const auto corner = [&](float x, float y) {
        BatchVertex vertex = from;
        vertex.position = {x, y};
        vertex.uv += (vertex.position - from.position) * uvPerPixel;
        return vertex;
    };
    const BatchVertex low = corner(area.min.x, area.min.y), high = corner(area.max.x, area.max.y);
    triangles.insert(triangles.end(),
                     {low, corner(area.max.x, area.min.y), high, low, high, corner(area.min.x, area.max.y)});
}

/// Adds what no cover hides of `area`.
void AddUncovered(std::vector<BatchVertex>& triangles, const BatchVertex& from, const BatchVertex& to, const Rect& area,
                  std::span<const Rect> covers) {
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    const auto cover = std::ranges::find_if(covers, [&](const Rect& each) { return each.Overlaps(area); });
    if (cover == covers.end()) return AddPiece(triangles, from, to, area);

    // Splits what is left around the hole into at most four pieces. A cover from (20, 30) to (60,
    // 70) in a square of 100 leaves 100 by 30 below and above, 20 by 40 on the left and 40 by 40
    // on the right.
    const Rect hole = area.Intersection(*cover);
    const Rect below{area.min, {area.max.x, hole.min.y}}, above{{area.min.x, hole.max.y}, area.max};
    const Rect left{{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}};
    const Rect right{{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}};
    for (const Rect& rest : {below, above, left, right}) {
        // The covers before this one miss the whole area and so its parts; only those after it
        // need a look.
        AddUncovered(triangles, from, to, rest, {std::next(cover), covers.end()});
    }
}

void AddShape(std::vector<BatchVertex>& triangles, std::span<const BatchVertex> quads, std::span<const Rect> covers) {
    for (size_t first = 0; first < quads.size(); first += kQuadVertices) {
        // Vertices 0 and 2 of the six are opposite corners, as Painter::AddQuad lays them out.
        const BatchVertex &from = quads[first], &to = quads[first + 2];
        const Rect area{glm::min(from.position, to.position), glm::max(from.position, to.position)};
        AddUncovered(triangles, from, to, area, covers);
    }
}

} // namespace

void CutHiddenSurfaces(std::span<Batch> batches) {
    std::vector<Rect> covers;
    for (const Batch& batch : batches) {
        for (const Batch::Shape& shape : batch.shapes) {
            if (IsLarge(shape.cover)) covers.push_back(WholePixels(shape.cover));
        }
    }

    std::span<const Rect> stillToCome = covers;
    std::vector<BatchVertex> kept;
    for (Batch& batch : batches) {
        // No cover is left, so the remaining batches stay as they are.
        if (stillToCome.empty()) return;
        kept.clear();
        auto next = batch.triangles.cbegin();
        for (Batch::Shape& shape : batch.shapes) {
            const std::span vertices(std::exchange(next, next + shape.vertexCount), shape.vertexCount);
            // Its own cover goes first, so that a shape is cut only by later ones. The test has to
            // match that of the first pass, or the list would slip out of step.
            if (IsLarge(shape.cover)) stillToCome = stillToCome.subspan(1);
            const size_t before = kept.size();
            if (shape.upright && IsLarge(shape.bounds)) {
                AddShape(kept, vertices, stillToCome);
            } else {
                kept.insert(kept.end(), vertices.begin(), vertices.end());
            }
            // Zero when the shape is wholly hidden; it stays in the list all the same.
            shape.vertexCount = kept.size() - before;
        }
        batch.triangles.swap(kept);
    }
}

} // namespace engine
