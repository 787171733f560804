#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"

namespace engine {

class Body;
class Space;
struct BodyProxy;
struct ColliderProxy;

/// Mirrors the running bodies and colliders into Box2D, steps it, and carries the results back. The components hold
/// only plain values, and no game code runs inside Box2D, so the game may change anything at any time.
class Simulation {
public:
    static Simulation& Current();

    Simulation();
    ~Simulation();

    /// One fixed step, and then its contacts.
    void Step();
    /// After a frame's steps. `share` is how much of the next step has already passed.
    void Interpolate(float share);

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reshape(Collider& collider);
    void SetLayersMeet(int layer, int otherLayer, bool meet);
    /// The colliders under `root` find their world again, as when a panel's own world is given to them late.
    void Rehome(SceneObject& root);
    /// Takes over what the game has added, changed or moved.
    void Sync();

    std::vector<Physics::Hit> Linecast(Vec2 from, Vec2 to, Physics::Mask mask);
    std::vector<Ref<Collider>> Overlap(Vec2 centre, float radius, Physics::Mask mask);

private:
    struct State;

    Space& SpaceOf(const SceneObject& object);
    Space& SyncedGameSpace();
    void SyncBody(BodyProxy& proxy);
    void SyncCollider(ColliderProxy& proxy);
    void DestroySolid(BodyProxy& proxy);
    static void PushMotion(BodyProxy& proxy);
    static void PullMotion(BodyProxy& proxy);
    void ReportTouches();

    std::unique_ptr<State> state_;
};

} // namespace engine
