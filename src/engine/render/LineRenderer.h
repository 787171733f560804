#pragma once

#include "engine/render/Drawable.h"

namespace engine {

struct Vertex;

/// A strip of even width through its points. One that ends where it began is a ring, without a seam.
class LineRenderer : public Drawable {
public:
    Rect Bounds() const override;
    void Draw(Painter& painter, const Material& with) const override;

    /// In the object's space, unless `useWorldSpace`.
    std::vector<Vec2> points;
    float width = 0.1f;
    bool useWorldSpace = false;

private:
    Affine Space() const { return useWorldSpace ? Affine() : Object().Transform(); }
};

/// The triangles of such a strip, for `Painter::DrawTriangles`.
std::vector<Vertex> StrokeLine(const std::vector<Vec2>& points, float width);

} // namespace engine
