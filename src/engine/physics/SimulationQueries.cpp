/*
 * Turns Box2D's overlaps, contacts and ray casts into answers about colliders. After a step,
 * sensor overlaps and touching contacts are gathered into one set, and `Touches` works out what
 * changed since the last one. Line and circle queries sync first if needed, look only in the first
 * space, and reduce the fixtures they find to one entry for each collider, keyed by proxy id so
 * that ties keep a fixed order.
 */
#include "engine/physics/Geometry.h"
#include "engine/physics/SimulationState.h"

namespace engine {
namespace {

bool IsIn(Physics::Mask mask, const ColliderProxy& proxy) {
    return mask & Physics::MaskOf(proxy.layer);
}

/// Keeps the nearest hit on each collider.
struct LineQuery : b2RayCastCallback {
    LineQuery(Physics::Mask mask, float length) : mask(mask), length(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const ColliderProxy& proxy = ColliderProxy::Of(*fixture);
        if (IsIn(mask, proxy)) {
            const Physics::Hit hit{proxy.collider, FromBox2D(point), FromBox2D(normal), fraction * length};
            // An entry already there is left as it is and returned, so the next line can compare
            // with it. With a length of 10, fractions 0.5 and then 0.2 on one collider store 5 and
            // then replace it with 2.
            Physics::Hit& nearest = hits.try_emplace(proxy.id, hit).first->second;
            if (hit.distance < nearest.distance) nearest = hit;
        }
        return 1; // Go on to the end of the line.
    }

    Physics::Mask mask;
    float length;
    std::map<int, Physics::Hit> hits;
};

void ForEachInCircle(const Space& space, Vec2 centre, float radius, const std::function<void(b2Fixture&)>& visit) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    space.ForEachOverlap(circle, b2Transform(ToBox2D(centre), b2Rot(0)), visit);
}

void NoteTouch(Touches::Set& touches, b2Fixture& a, b2Fixture& b) {
    const auto noteSide = [&](const ColliderProxy& self, const ColliderProxy& other) {
        Ref<SceneObject> carrier;
        // Left empty when body and collider share an object, or its listeners would be told twice.
        if (self.body && &self.body->Object() != &self.collider->Object()) carrier = self.body->Object();
        // Pairs of fixtures from the same two colliders fall on the same key, so a collider of
        // many fixtures still counts as one touch.
        touches[{self.id, other.id, a.IsSensor() || b.IsSensor()}] = {self.collider, other.collider, carrier};
    };
    noteSide(ColliderProxy::Of(a), ColliderProxy::Of(b));
    noteSide(ColliderProxy::Of(b), ColliderProxy::Of(a));
}

void NoteTriggers(Touches::Set& touches, const Space& space, b2Fixture& fixture) {
    space.ForEachOverlap(*fixture.GetShape(), fixture.GetBody()->GetTransform(), [&](b2Fixture& other) {
        // Two solid fixtures are left to the contact list in `ReportTouches`.
        if (other.GetBody() == fixture.GetBody() || (!fixture.IsSensor() && !other.IsSensor())) return;
        // An overlap query does not go through the world's contact filter, so the layers are
        // checked here.
        if (!space.LayersMeet(ColliderProxy::Of(fixture).layer, ColliderProxy::Of(other).layer)) return;
        NoteTouch(touches, fixture, other);
    });
}

} // namespace

// Walks the bodies only; a collider on the ground is met as the other side of a pair. A pair of
// two bodies is found from both ends, which writes the same keys again.
void Simulation::ReportTouches() {
    Touches::Set present;
    for (const auto& [id, proxy] : state_->bodies) {
        for (b2Fixture* fixture = proxy.solid->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            NoteTriggers(present, *proxy.space, *fixture);
        }
        for (b2ContactEdge* edge = proxy.solid->GetContactList(); edge; edge = edge->next) {
            b2Contact& contact = *edge->contact;
            if (contact.IsTouching()) NoteTouch(present, *contact.GetFixtureA(), *contact.GetFixtureB());
        }
    }
    state_->touches.Update(std::move(present));
}

Space& Simulation::SyncedGameSpace() {
    if (!state_->synced) Sync();
    return state_->spaces.front();
}

std::vector<Physics::Hit> Simulation::Linecast(Vec2 from, Vec2 to, Physics::Mask mask) {
    Space& space = SyncedGameSpace();
    LineQuery query(mask, glm::distance(from, to));
    // Endpoints that are infinite or not a number stop here, before they reach Box2D.
    if (!std::isfinite(query.length)) return {};

    // Box2D's ray misses a shape that it starts in.
    ForEachInCircle(space, from, 0, [&](b2Fixture& fixture) {
        // The overlap test also accepts shapes that merely come within Box2D's thin skin of the
        // point.
        if (!fixture.TestPoint(ToBox2D(from))) return;
        query.ReportFixture(&fixture, ToBox2D(from), ToBox2D(Normalised(from - to)), 0);
    });
    // Box2D asserts that a ray has some length, so a line from a point to itself gets only the
    // test above.
    if (query.length > b2_epsilon) space.World().RayCast(&query, ToBox2D(from), ToBox2D(to));

    std::vector<Physics::Hit> hits;
    for (const auto& [id, hit] : query.hits) hits.push_back(hit);
    // Colliders that hold the start all have distance 0, and stay in order of id.
    std::ranges::stable_sort(hits, {}, &Physics::Hit::distance);
    return hits;
}

std::vector<Ref<Collider>> Simulation::Overlap(Vec2 centre, float radius, Physics::Mask mask) {
    std::map<int, Ref<Collider>> byId;
    ForEachInCircle(SyncedGameSpace(), centre, radius, [&](b2Fixture& fixture) {
        const ColliderProxy& proxy = ColliderProxy::Of(fixture);
        if (IsIn(mask, proxy)) byId[proxy.id] = proxy.collider;
    });
    std::vector<Ref<Collider>> found;
    for (const auto& [id, collider] : byId) found.push_back(collider);
    return found;
}

} // namespace engine
