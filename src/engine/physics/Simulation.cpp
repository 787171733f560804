/*
 * Keeps Box2D worlds in line with the scene and carries motion both ways. Components register
 * under an id when they are switched on, with 0 for those that are not; most changes merely mark a
 * proxy as stale. `Sync` then creates, moves or rebuilds the Box2D objects. A step syncs first,
 * copies velocities and forces in, runs the worlds, copies the results out and reports touches
 * last.
 */
#include "engine/physics/Simulation.h"

#include "engine/Runtime.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/SimulationState.h"

namespace engine {
namespace {

Pose PoseOf(const b2Body& solid) {
    return {FromBox2D(solid.GetPosition()), Degrees(solid.GetAngle())};
}

void Show(BodyProxy& proxy, Pose pose) {
    SceneObject& object = proxy.body->Object();
    proxy.space->Place(object, pose, proxy.body->Options().rotates);
    // Read back instead of stored from `pose`, since rounding may alter it on the way. Later
    // checks compare exactly with `shown` to tell whether someone else has moved the object.
    proxy.shown = proxy.space->PoseOf(object);
}

/// Whether the two differ by no more than rounding.
bool Alike(const Affine& a, const Affine& b) {
    constexpr float kTolerance = 1e-4f;
    return glm::distance(a.xAxis, b.xAxis) + glm::distance(a.yAxis, b.yAxis) + glm::distance(a.origin, b.origin) <
           kTolerance;
}

Ref<Body> RunningBodyOf(Ref<SceneObject> object) {
    // The walk ends at a panel, so a body on the panel's own object or above it does not carry the
    // colliders inside.
    for (; object && !object->Get<PanelPhysics>(); object = object->Parent()) {
        if (const Ref<Body> body = object->Get<Body>(); body && body->IsRunning()) return body;
    }
    return nullptr;
}

void DestroyFixtures(ColliderProxy& proxy) {
    // A proxy without fixtures may have no host; the loop then never touches the null pointer.
    for (b2Fixture* fixture : std::exchange(proxy.fixtures, {})) proxy.host->DestroyFixture(fixture);
    proxy.host = nullptr;
    proxy.stale = true;
}

/// Box2D weighs a body by its area; ours have the mass they were given.
void Weigh(b2Body& solid, float mass) {
    // Box2D works the mass out again when fixtures or the type change, so this is checked before
    // each step.
    if (solid.GetType() != b2_dynamicBody || solid.GetMass() == mass) return;
    b2MassData data;
    solid.GetMassData(&data);
    // The inertia shrinks or grows with the mass: from mass 4 and inertia 2, a wanted mass of 1
    // gives 0.5.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    solid.SetMassData(&data);
}

} // namespace

Simulation& Simulation::Current() {
    return Runtime::Current().Bodies();
}

Simulation::Simulation() : state_(std::make_unique<State>()) {
    // The first space is the scene's own. It has no panel, and `Sync` never removes it.
    state_->spaces.emplace_back(state_->ignored, nullptr);
}

Simulation::~Simulation() = default;

void Simulation::Step() {
    // Gives each body its `solid`, which the loops below use without a check.
    Sync();
    for (auto& [id, proxy] : state_->bodies) PushMotion(proxy);
    for (Space& space : state_->spaces) space.Step();
    for (auto& [id, proxy] : state_->bodies) PullMotion(proxy);
    ReportTouches();
}

void Simulation::PushMotion(BodyProxy& proxy) {
    Body& body = *proxy.body;
    b2Body& solid = *proxy.solid;
    const float scale = proxy.space->Scale();
    proxy.beforeStep = PoseOf(solid);
    // A sleeping body is kinematic for Box2D, so gravity and walls leave it alone. The type comes
    // before `Weigh`, because changing it resets the mass.
    solid.SetType(body.options_.kinematic || body.asleep_ ? b2_kinematicBody : b2_dynamicBody);
    Weigh(solid, body.options_.mass);
    solid.SetLinearVelocity(ToBox2D(body.velocity_ * scale));
    solid.SetAngularVelocity(body.options_.rotates ? Radians(body.spin_) : 0);
    // `exchange` uses the force up even when Box2D ignores it, as it does for a kinematic body, so
    // nothing piles up for later.
    solid.ApplyForceToCenter(ToBox2D(std::exchange(body.force_, {}) * scale), true);
    // Torque is force times length, so the scale counts twice: at 0.01, a force of 300 becomes 3
    // and a torque of 20000 becomes 2.
    solid.ApplyTorque(std::exchange(body.torque_, 0) * scale * scale, true);
}

void Simulation::PullMotion(BodyProxy& proxy) {
    Body& body = *proxy.body;
    body.velocity_ = FromBox2D(proxy.solid->GetLinearVelocity()) / proxy.space->Scale();
    body.spin_ = Degrees(proxy.solid->GetAngularVelocity());
    const Pose pose = PoseOf(*proxy.solid);
    // A body that did not move is not written back, which spares its transform the rounding. An
    // interpolated one must be, as it may still show a pose between two steps.
    if (pose != proxy.beforeStep || body.options_.interpolate) Show(proxy, pose);
}

void Simulation::Interpolate(float share) {
    state_->synced = false;
    for (auto& [id, proxy] : state_->bodies) {
        if (!proxy.body->Options().interpolate || !proxy.solid) continue;
        // Someone has moved the object since it was last shown; it is left there for `SyncBody` to
        // take over.
        if (proxy.space->PoseOf(proxy.body->Object()) != proxy.shown) continue;
        const Pose from = proxy.beforeStep, to = PoseOf(*proxy.solid);
        // With a share of 0.25, a step from x = 2 to x = 4 shows 2.5. The solid stays at 4, and
        // because `shown` is updated, `SyncBody` does not mistake 2.5 for a move by the game.
        Show(proxy, {Lerp(from.position, to.position, share), Lerp(from.angle, to.angle, share)});
    }
}

void Simulation::Add(Body& body) {
    body.id_ = ++state_->lastId;
    state_->bodies[body.id_].body = body;
    // Colliders under the new body may have hung on a body further up or on the ground; the next
    // sync finds their host anew.
    for (const auto& collider : body.Object().GetAllInChildren<Collider>()) Reshape(*collider);
    state_->synced = false;
}

void Simulation::Remove(Body& body) {
    auto removed = state_->bodies.extract(std::exchange(body.id_, 0));
    if (removed) DestroySolid(removed.mapped());
}

void Simulation::DestroySolid(BodyProxy& proxy) {
    if (!proxy.solid) return;
    // Destroying a Box2D body frees its fixtures, so the proxies must let go of them first. They
    // become stale and find another host at the next sync.
    for (auto& [id, collider] : state_->colliders) {
        if (collider.host == proxy.solid) DestroyFixtures(collider);
    }
    proxy.space->World().DestroyBody(std::exchange(proxy.solid, nullptr));
    state_->synced = false;
}

void Simulation::Add(Collider& collider) {
    collider.id_ = ++state_->lastId;
    state_->colliders[collider.id_] = {.id = collider.id_, .collider = collider};
    state_->synced = false;
}

void Simulation::Remove(Collider& collider) {
    const int id = std::exchange(collider.id_, 0);
    if (auto removed = state_->colliders.extract(id)) DestroyFixtures(removed.mapped());
    state_->touches.Drop(id);
}

void Simulation::Reshape(Collider& collider) {
    // A collider that is switched off has no proxy; its settings are read when it is added again.
    if (collider.id_ != 0) state_->colliders.at(collider.id_).stale = true;
    state_->synced = false;
}

void Simulation::Rehome(SceneObject& root) {
    // Bodies need no mark, since `SyncBody` compares their space at each sync.
    for (const auto& collider : root.GetAllInChildren<Collider>()) Reshape(*collider);
}

void Simulation::SetLayersMeet(int layer, int otherLayer, bool meet) {
    Physics::Mask& row = state_->ignored.at(layer);
    Physics::Mask& column = state_->ignored.at(otherLayer);
    // The table is kept symmetric: parting layers 2 and 5 sets bit 5 in row 2 and bit 2 in row 5.
    row = meet ? row & ~Physics::MaskOf(otherLayer) : row | Physics::MaskOf(otherLayer);
    column = meet ? column & ~Physics::MaskOf(layer) : column | Physics::MaskOf(layer);
    // Rebuilt fixtures lose their contacts, so pairs that already touch are judged by the new
    // rule.
    for (const auto& [id, proxy] : state_->colliders) Reshape(*proxy.collider);
}

void Simulation::Sync() {
    // Bodies come first, because a collider needs the solid and the `shown` pose of the body that
    // carries it.
    for (auto& [id, proxy] : state_->bodies) SyncBody(proxy);
    for (auto& [id, proxy] : state_->colliders) SyncCollider(proxy);
    state_->spaces.remove_if([this](const Space& space) {
        const auto inside = [&](const auto& entry) { return entry.second.space == &space; };
        const bool abandoned = &space != &state_->spaces.front() && !space.Panel();
        // Bodies have already left a space whose panel is gone, but a collider that `SyncCollider`
        // skipped as unchanged may still point to it.
        return abandoned && std::ranges::none_of(state_->colliders, inside);
    });
    state_->synced = true;
}

Space& Simulation::SpaceOf(const SceneObject& object) {
    const Ref<PanelPhysics> panel = object.GetInParents<PanelPhysics>();
    // Without a panel the null reference matches the first space. Abandoned spaces have a null
    // panel too, but stand later in the list.
    const auto found = std::ranges::find(state_->spaces, panel, &Space::Panel);
    return found != state_->spaces.end() ? *found : state_->spaces.emplace_back(state_->ignored, panel);
}

void Simulation::SyncBody(BodyProxy& proxy) {
    Space& space = SpaceOf(proxy.body->Object());
    // Must run before `space` is replaced, since the solid is destroyed through the world that it
    // was made in.
    if (&space != proxy.space) DestroySolid(proxy);
    proxy.space = &space;

    const Pose pose = space.PoseOf(proxy.body->Object());
    // Nobody moved the object, so the solid keeps its exact pose, which may be ahead of an
    // interpolated one.
    if (proxy.solid && pose == proxy.shown) return;
    if (!proxy.solid) {
        const BodyOptions& options = proxy.body->Options();
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = !options.rotates;
        definition.gravityScale = options.gravityScale;
        definition.linearDamping = options.drag;
        definition.angularDamping = options.angularDrag;
        proxy.solid = space.World().CreateBody(&definition);
    }
    // A position from the network may be no number, which Box2D does not survive.
    if (ToBox2D(pose.position).IsValid()) proxy.solid->SetTransform(ToBox2D(pose.position), Radians(pose.angle));
    proxy.shown = pose;
    // Both ends of the interpolation now lie at the new place, so a moved object does not glide
    // there.
    proxy.beforeStep = PoseOf(*proxy.solid);
}

void Simulation::SyncCollider(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    SceneObject& object = collider.Object();
    proxy.stale |= std::exchange(proxy.layer, object.Layer()) != object.Layer();
    // The exchange runs even for a stale proxy, so `inWorld` is up to date whichever way this
    // goes.
    if (std::exchange(proxy.inWorld, object.Transform()) == object.Transform() && !proxy.stale) return;

    proxy.space = &SpaceOf(object);
    proxy.body = RunningBodyOf(object);
    b2Body* host = &proxy.space->Ground();
    Affine onHost = proxy.space->TransformOf(&object) * Affine{.origin = collider.Offset()};
    if (proxy.body) {
        const BodyProxy& carrier = state_->bodies.at(proxy.body->id_);
        host = carrier.solid;
        // Box2D bodies have no scale, so the carrier counts as unscaled and any scaling ends up in
        // the shape. A collider at (12, 0) on an unturned body at (10, 0) gets the origin (2, 0).
        onHost = Affine::Of(carrier.shown.position, carrier.shown.angle, {1, 1}).Inverse() * onHost;
    }
    // A collider that rides along with its body changes its world transform but not `onHost`.
    // Keeping the fixtures then also keeps their contacts.
    if (!proxy.stale && host == proxy.host && Alike(onHost, proxy.onHost)) return;

    DestroyFixtures(proxy);
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&proxy);
    definition.isSensor = collider.options_.trigger;
    definition.friction = collider.options_.friction;
    definition.restitution = collider.options_.bounce;
    // Any positive density does for a body, as `Weigh` corrects the mass before the step.
    definition.density = proxy.body ? 1 : 0;
    ForEachPiece(collider.shape_, onHost, [&](const b2Shape& piece) {
        // `CreateFixture` copies the shape, so a piece need not outlive this call.
        definition.shape = &piece;
        proxy.fixtures.push_back(host->CreateFixture(&definition));
    });
    proxy.host = host;
    proxy.onHost = onHost;
    // Comes after `DestroyFixtures`, which sets the flag. It is cleared even when the shape gave
    // no pieces, or an empty shape would be rebuilt at each sync.
    proxy.stale = false;
}

} // namespace engine
