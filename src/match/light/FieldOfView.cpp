/*
 * Casts a fan of rays against the terrain and makes a mesh of their ends, relative to `origin`.
 * `SetOrigin` moves the object along with the point, since the mesh is drawn from the object's
 * position. While `enable` is false, `View` leaves the last mesh as it is.
 */
#include "match/light/FieldOfView.h"

#include "core/util/Utils.h"
#include "engine/physics/Physics.h"
#include "match/actor/MatchLayers.h"
#include "match/controller/GameController.h"

using namespace engine;

namespace {

constexpr Physics::Mask kWalls = Physics::MaskOf(MatchLayer::kTerrain);
/// Rays start this far behind the origin, to find a wall that touches it.
constexpr float kRunUp = 0.01f;

} // namespace

void FieldOfView::SetEnable(bool state) {
    enable = state;
    Object().SetActive(state);
}

void FieldOfView::SetOrigin(Vec2 point) {
    origin = point;
    Object().SetPosition(point);
}

void FieldOfView::SetFullView(bool state) {
    Object().GetOrAdd<MeshRenderer>()->SetEnabled(!state);
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(state);
}

void FieldOfView::View() {
    if (!enable) return;
    const auto game = GameController::Instance;
    const float distance = viewDistance * (game ? game->VIEW_DISTANCE_FACTOR : 1);
    std::vector<Vec2> vertices(1);
    // There is one ray more than `rayCount`, so that a full circle closes: the last falls on the
    // first. By default they are 360 / 720 = 0.5 degrees apart.
    for (int ray = 0; ray <= rayCount; ++ray) {
        const Vec2 direction = Utils::GetVectorFromAngle(startAngle - fov * ray / rayCount);
        const auto hit = Physics::Raycast(origin - direction * kRunUp, direction, distance, kWalls);
        vertices.push_back(hit ? hit->point - origin : direction * distance);
    }
    mesh = Mesh::Fan(std::move(vertices));
    Object().GetOrAdd<MeshRenderer>()->SetMesh(mesh);
}

void FieldOfView::Start() {
    View();
    SetEnable(true);
    // `enable` stays true although the object is off, so a direct call of `View` still renews the
    // mesh.
    Object().SetActive(false);
}
