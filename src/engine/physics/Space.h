#pragma once

#include <array>
#include <functional>

#include <box2d/box2d.h>

#include "engine/physics/Body.h"
#include "engine/physics/PanelPhysics.h"
#include "engine/physics/Physics.h"

namespace engine {

class Space;

/// For each layer, the layers that it passes through.
using LayerMatrix = std::array<Physics::Mask, 32>;

/// Where an object stands, in Box2D's lengths and in degrees.
struct Pose {
    Vec2 position;
    float angle = 0;
    bool operator==(const Pose&) const = default;
};

/// Box2D's side of a running `Body`.
struct BodyProxy {
    Ref<Body> body;
    Space* space = nullptr;
    b2Body* solid = nullptr;
    /// The object's pose when physics last set or read it. If it differs now, the game has moved the object.
    Pose shown;
    Pose beforeStep;
};

/// Box2D's side of a running `Collider`.
struct ColliderProxy {
    static ColliderProxy& Of(b2Fixture& fixture) {
        return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
    }

    int id = 0;
    Ref<Collider> collider;
    Space* space = nullptr;
    Ref<Body> body;
    b2Body* host = nullptr;
    std::vector<b2Fixture*> fixtures;
    // What the fixtures were made from.
    Affine inWorld;
    Affine onHost;
    int layer = 0;
    bool stale = true;
};

/// One Box2D world: the game's, or a panel's.
class Space : b2ContactFilter {
public:
    Space(const LayerMatrix& ignored, Ref<PanelPhysics> panel);

    b2World& World() { return world_; }
    /// Carries the colliders that have no body.
    b2Body& Ground() const { return *ground_; }
    const Ref<PanelPhysics>& Panel() const { return panel_; }
    /// Box2D's lengths for each of the game's.
    float Scale() const { return scale_; }

    /// From the object's local space to Box2D's.
    Affine TransformOf(const SceneObject* object) const;
    Pose PoseOf(const SceneObject& object) const;
    void Place(SceneObject& object, Pose pose, bool turn) const;

    void Step();
    bool LayersMeet(int layer, int otherLayer) const { return !(ignored_[layer] >> otherLayer & 1); }
    void ForEachOverlap(const b2Shape& shape, const b2Transform& at,
                        const std::function<void(b2Fixture&)>& visit) const;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    const LayerMatrix& ignored_;
    Ref<PanelPhysics> panel_;
    float scale_;
    b2World world_{{0, 0}};
    b2Body* ground_;
};

} // namespace engine
