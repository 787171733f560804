/*
 * Flattens indexed meshes into plain triangles once, when a mesh is set, so that drawing merely
 * passes them on.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Checked.h"
#include "engine/render/PointBounds.h"

namespace engine {

Mesh Mesh::Fan(std::vector<Vec2> vertices) {
    Mesh mesh{.vertices = std::move(vertices)};
    // Four vertices give (0, 1, 2) and (0, 2, 3); fewer than three give none.
    for (int i = 2; i < Count(mesh.vertices); ++i) mesh.triangles.insert(mesh.triangles.end(), {0, i - 1, i});
    return mesh;
}

Mesh Mesh::Quad(const Rect& rect) {
    Mesh mesh = Fan({rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}});
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return mesh;
}

std::vector<Vertex> Mesh::Unrolled() const {
    std::vector<Vertex> unrolled;
    for (const int index : triangles) unrolled.push_back({At(vertices, index), uv.empty() ? Vec2() : At(uv, index)});
    return unrolled;
}

void MeshRenderer::SetMesh(Mesh mesh) {
    // Comes before the move, which empties the argument. A bad index throws here, with the old
    // mesh still whole.
    unrolled_ = mesh.Unrolled();
    mesh_ = std::move(mesh);
    bounds_ = BoundsOf(mesh_.vertices);
}

void MeshRenderer::Draw(Painter& painter, const Material& with) const {
    painter.DrawTriangles(nullptr, unrolled_, Object().Transform(), GetColor(), with);
}

} // namespace engine
