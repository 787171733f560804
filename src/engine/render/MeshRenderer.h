#pragma once

#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {

/// Triangles, as three indices each.
struct Mesh {
    std::vector<Vec2> vertices;
    /// One for each vertex, or none.
    std::vector<Vec2> uv;
    std::vector<int> triangles;

    /// The triangles from the first vertex to each pair of neighbours among the others.
    static Mesh Fan(std::vector<Vec2> vertices);
    static Mesh Quad(const Rect& rect = Rect::Around({}, {1, 1}));

    /// Three vertices to a triangle. Throws for an index without a vertex.
    std::vector<Vertex> Unrolled() const;
};

/// A mesh in plain colour, in its object's space.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(Mesh mesh = {}) { SetMesh(std::move(mesh)); }

    const Mesh& GetMesh() const { return mesh_; }
    void SetMesh(Mesh mesh);

    Rect Bounds() const override { return Object().Transform().Bounds(bounds_); }
    void Draw(Painter& painter, const Material& with) const override;

private:
    Mesh mesh_;
    std::vector<Vertex> unrolled_;
    Rect bounds_;
};

} // namespace engine
