#pragma once

#include <variant>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The shapes of colliders, in their object's local space.
namespace Shape {

struct Box {
    Vec2 size{1, 1};
};
struct Circle {
    float radius = 0.5f;
};
/// A filled outline that does not cross itself. It may be concave.
struct Polygon {
    std::vector<Vec2> points;
};
/// Thin walls from point to point, solid from both sides.
struct Chain {
    std::vector<Vec2> points;
    bool closed = false;
};

using Any = std::variant<Box, Circle, Polygon, Chain>;

} // namespace Shape

struct ColliderOptions {
    /// A trigger blocks nothing; it only reports what overlaps it.
    bool trigger = false;
    Vec2 offset;
    float friction = 0;
    float bounce = 0;
};

/// A shape on its object's layer. It belongs to the nearest `Body` on or above the object; without one it is scenery,
/// and scenery never meets scenery. `SetEnabled(false)` takes it out at once.
///
///     pad->Add<Collider>(Shape::Box{{2, 1}}, ColliderOptions{.trigger = true});
class Collider : public Component {
public:
    explicit Collider(Shape::Any shape, ColliderOptions options = {}) : shape_(std::move(shape)), options_(options) {}

    const Shape::Any& GetShape() const { return shape_; }
    void SetShape(Shape::Any shape);
    bool IsTrigger() const { return options_.trigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return options_.offset; }
    void SetOffset(Vec2 offset);

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void Changed();

    Shape::Any shape_;
    ColliderOptions options_;
    int id_ = 0;
};

/// For a component that wants to hear what the colliders of its object, or of its object's `Body`, meet. Both sides
/// hear. The calls come after a physics step, where anything may be changed; an exit also comes at once when either
/// collider is switched off or destroyed.
class ContactListener {
public:
    // When at least one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// At every later step.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
