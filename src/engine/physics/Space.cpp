/*
 * Wraps one Box2D world and converts between it and the scene. With a panel, poses are relative to
 * the panel's object and scaled by `1 / kPixelsPerUnit`; without one, world transforms serve as
 * they are. The space is also its world's contact filter.
 */
#include "engine/physics/Space.h"

#include "engine/physics/Geometry.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Box2D slows down a body that would go further than `b2_maxTranslation` in one step.
constexpr float kMaxSliceTravel = 0.9f * b2_maxTranslation;
constexpr float kMaxSlices = 16;

struct FixtureQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

} // namespace

Space::Space(const LayerMatrix& ignored, Ref<PanelPhysics> panel)
    : ignored_(ignored), panel_(panel), scale_(panel ? 1 / kPixelsPerUnit : 1) {
    world_.SetContactFilter(this);
    world_.SetAllowSleeping(false);
    // Forces must last through all the slices of a step; `Step` clears them after the last.
    world_.SetAutoClearForces(false);
    // A default definition makes a static body.
    const b2BodyDef still;
    ground_ = world_.CreateBody(&still);
}

// Built from the local transforms, since a panel that is scaled to nothing has no inverse.
Affine Space::TransformOf(const SceneObject* object) const {
    // Ends the recursion below. The panel's own transform is left out, so moving the panel moves
    // nothing inside its world.
    if (!object || (panel_ && object == &panel_->Object())) return Affine::Of({}, 0, {scale_, scale_});
    if (!panel_) return object->Transform();
    return TransformOf(object->Parent().Get()) *
           Affine::Of(object->LocalPosition(), object->LocalAngle(), object->LocalScale());
}

Pose Space::PoseOf(const SceneObject& object) const {
    return {TransformOf(&object).origin, object.Angle() - (panel_ ? panel_->Object().Angle() : 0)};
}

// The way back from `PoseOf`: the parent's transform is undone, and the panel's angle, subtracted
// there, is added again.
void Space::Place(SceneObject& object, Pose pose, bool turn) const {
    object.SetLocalPosition(TransformOf(object.Parent().Get()).Inverse().Point(pose.position));
    if (turn) object.SetAngle(pose.angle + (panel_ ? panel_->Object().Angle() : 0));
}

void Space::Step() {
    // The ground is always one of the bodies, so a count of 1 means that nothing can move.
    if (world_.GetBodyCount() == 1) return;
    if (panel_) world_.SetGravity(ToBox2D(panel_->gravity * scale_));

    float topSpeed = 0;
    for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        topSpeed = std::max(topSpeed, body->GetLinearVelocity().Length());
    }
    // If the fastest body would cover 2.5 times `kMaxSliceTravel`, the step is cut into 3. At rest
    // the quotient is 0, and the lower bound keeps the division below from being by zero.
    const float slices = std::clamp(std::ceil(topSpeed * Time::kFixedStep / kMaxSliceTravel), 1.0f, kMaxSlices);
    for (int i = 0; i < slices; ++i) world_.Step(Time::kFixedStep / slices, kVelocityIterations, kPositionIterations);
    world_.ClearForces();
}

void Space::ForEachOverlap(const b2Shape& shape, const b2Transform& at,
                           const std::function<void(b2Fixture&)>& visit) const {
    b2AABB bounds;
    shape.ComputeAABB(&bounds, at, 0);
    FixtureQuery near;
    world_.QueryAABB(&near, bounds);
    for (b2Fixture* fixture : near.found) {
        // The query compares only bounding boxes, which Box2D keeps larger than the shapes. Child
        // 0 is the whole of a circle or polygon.
        if (b2TestOverlap(&shape, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform())) visit(*fixture);
    }
}

// Triggers get no contacts: Box2D's miss kinematic pairs, and lag a step behind. They are tested after the step.
bool Space::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && LayersMeet(ColliderProxy::Of(*a).layer, ColliderProxy::Of(*b).layer);
}

} // namespace engine
