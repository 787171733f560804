/*
 * Swaps the mesh of a door's shadow caster when the local player passes from one side to the
 * other.
 */
#include "match/world/DoorShadow.h"

#include "engine/render/MeshRenderer.h"
#include "match/actor/Actor.h"

using namespace engine;

namespace {

/// From the foot of a wall's face to its top, and to the far side of the top.
constexpr float kFaceHeight = 1.5f;
constexpr float kWallHeight = 2;
constexpr float kJambWidth = 0.3f;

Mesh Join(std::initializer_list<Rect> parts) {
    Mesh joined;
    for (const Rect& part : parts) {
        const Mesh quad = Mesh::Quad(part);
        // A quad's indices count from its own first vertex, so they are shifted past the vertices
        // already joined, before its own go in: corner 2 of the second quad becomes 6.
        for (const int corner : quad.triangles) joined.triangles.push_back(corner + std::ssize(joined.vertices));
        joined.vertices.insert(joined.vertices.end(), quad.vertices.begin(), quad.vertices.end());
    }
    return joined;
}

Mesh ShapeOf(const Rect& ground, bool seenFromSouth) {
    const bool inSideWall = ground.Size().y > ground.Size().x;
    if (inSideWall) return Mesh::Quad({ground.min, ground.max + Vec2{0, kFaceHeight}});

    const float left = ground.min.x, right = ground.max.x, foot = ground.min.y, top = foot + kWallHeight;
    // From the south only the strip from 1.5 to 2 above the foot blocks sight, which leaves the
    // picture below it clear.
    if (seenFromSouth) return Mesh::Quad({{left, foot + kFaceHeight}, {right, top}});
    return Join({ground, {{left - kJambWidth, foot}, {left, top}}, {{right, foot}, {right + kJambWidth, top}}});
}

} // namespace

void DoorShadow::Update() {
    const auto viewer = Actor::Local();
    const bool fromSouth = viewer && viewer->Feet().y < Object().Transform().Point(ground_.Centre()).y;
    // Empty at first, so the first update always builds a mesh.
    if (seenFromSouth_ == fromSouth) return;
    seenFromSouth_ = fromSouth;
    Object().Get<MeshRenderer>()->SetMesh(ShapeOf(ground_, fromSouth));
}
