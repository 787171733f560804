/*
 * Runs bodies and colliders in a small world and checks movement, contacts, queries and panels
 * with worlds of their own. The fixture puts a goose with a body at the origin, and tests add
 * walls or triggers around it with Put and Wall. A Witness on each such object writes down the
 * contacts it is told of, and Heard returns those notes and empties them, so a check covers only
 * what happened since the last one. StepPhysics moves the clock by 0.02 seconds a frame, one
 * physics step.
 */
#include "engine/physics/Body.h"
#include "engine/physics/PanelPhysics.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

constexpr int kWalls = 10;
constexpr ColliderOptions kTrigger{.trigger = true};

/// Notes "+name" and "-name" for triggers, "[name" and "]name" for collisions.
struct Witness : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        // Written before the callback, which may throw or destroy either object.
        Note('+', other);
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note('-', other); }
    void OnCollisionEnter(Collider& other) override { Note('[', other); }
    void OnCollisionExit(Collider& other) override { Note(']', other); }
    void Note(char mark, const Collider& other) { *notes += mark + other.Object().Name(); }

    // Shared so that a test can still read the notes after the object is destroyed.
    std::shared_ptr<std::string> notes = std::make_shared<std::string>();
    Callback<Collider&> onEnter;
    int stays = 0;
};

class PhysicsTest : public RuntimeTest {
protected:
    static Ref<SceneObject> Put(std::string name, Vec2 at, Shape::Any shape, ColliderOptions options = {},
                                Ref<SceneObject> parent = nullptr) {
        const auto object = SceneObject::Create(std::move(name), parent);
        object->Add<Collider>(std::move(shape), options);
        object->Add<Witness>();
        object->SetLocalPosition(at);
        return object;
    }
    // The default wall is 0.2 wide, so its face lies 0.1 before its centre and stops the centre of
    // the goose 0.4 short of it.
    static Ref<SceneObject> Wall(Vec2 at, Shape::Any shape = Shape::Box{{0.2f, 20}}) {
        const auto wall = Put("wall", at, std::move(shape));
        wall->SetLayer(kWalls);
        return wall;
    }
    static std::string Heard(const Ref<SceneObject>& object) {
        return std::exchange(*object->Get<Witness>()->notes, "");
    }

    void StepPhysics(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock.Advance(0.02);
            runtime->Step();
        }
    }

    Ref<SceneObject> goose = Put("goose", {0, 0}, Shape::Circle{0.3f});
    Ref<Body> body = goose->Add<Body>();
};

TEST_F(PhysicsTest, ASprintGoesItsWholeWayAndStillStopsAtAWall) {
    body->SetVelocity({220, 0});
    StepPhysics();
    EXPECT_NEAR(goose->Position().x, 4.4f, 0.001f);

    const Shape::Chain edge{{{0, -5}, {0, 5}}};
    for (const Shape::Any& shape : {Shape::Any(Shape::Box{{0.05f, 20}}), Shape::Any(edge)}) {
        for (const float side : {-1.0f, 1.0f}) {
            // Each gap is shorter than the 4.4 units of one step, so a check at the end position
            // alone would miss the wall. The smallest leaves 0.05 beyond the goose's radius of
            // 0.3.
            for (const float gap : {0.35f, 1.0f, 4.0f}) {
                const auto wall = Wall({side * gap, 0}, shape);
                goose->SetPosition({0, 0});
                body->SetVelocity({side * 220, 0});
                StepPhysics();
                EXPECT_NEAR(goose->Position().x * side, gap - 0.32f, 0.04f) << side << " " << gap;
                wall->DestroyNow();
            }
        }
    }
}

TEST_F(PhysicsTest, SlidesAlongAWallUntilItIsOpenedOrItsLayerIgnored) {
    const auto wall = Wall({1, 0});
    const auto walk = [&] {
        goose->SetPosition({0, 0});
        for (int i = 0; i < 25; ++i) {
            body->SetVelocity({4, 4});
            // Mirroring the goose between steps must not break the contact, which is why a single
            // "[wall" is expected.
            goose->SetLocalScale({i % 2 ? -1 : 1, 1});
            StepPhysics();
        }
        // 25 steps of 0.02 at speed 4 make 2 units; x ends at 1 - 0.1 - 0.3 = 0.6 while the wall
        // is solid.
        EXPECT_NEAR(goose->Position().y, 2, 0.05f);
        return goose->Position().x;
    };
    EXPECT_NEAR(walk(), 0.6f, 0.02f);
    EXPECT_EQ(Heard(goose), "[wall");

    wall->Get<Collider>()->SetEnabled(false);
    // There is no step in between: switching the collider off reports the exit itself.
    EXPECT_EQ(Heard(goose), "]wall");
    EXPECT_NEAR(walk(), 2, 0.01f);
    wall->Get<Collider>()->SetEnabled(true);
    EXPECT_NEAR(walk(), 0.6f, 0.02f);
    Physics::SetLayersMeet(kWalls, 0, false);
    EXPECT_NEAR(walk(), 2, 0.01f);
}

TEST_F(PhysicsTest, ATriggerSwitchedOffUnderABodyIsLeftAtOnce) {
    const auto pad = Put("pad", {0, 0}, Shape::Box{}, kTrigger);
    StepPhysics(3);
    EXPECT_EQ(Heard(goose) + Heard(pad), "+pad+goose");
    EXPECT_EQ(pad->Get<Witness>()->stays, 2);

    pad->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(Heard(goose) + Heard(pad), "-pad-goose");
    pad->Get<Collider>()->SetEnabled(true);
    StepPhysics();
    pad->DestroyNow();
    EXPECT_EQ(Heard(goose), "+pad-pad");
}

TEST_F(PhysicsTest, TriggersMeetTriggersAndSleepersThatTheirTransformMoves) {
    const auto vent = Put("a", {5, 0}, Shape::Box{}, kTrigger);
    Put("b", {10, 0}, Shape::Box{}, kTrigger);
    Put("room", {5, 0}, Shape::Box{{2, 2}}, kTrigger)->SetLayer(1);
    Physics::SetLayersMeet(0, 1, false);
    // Shares its x range with the goose's second stop but reaches down only to y 0.4, while the
    // top of the goose is at -0.2 + 0.3 = 0.1.
    Put("c", {5, 1}, Shape::Box{{1, 1.2f}}, kTrigger);
    body->Sleep();

    for (const bool trigger : {false, true}) {
        goose->Get<Collider>()->SetTrigger(trigger);
        for (const float x : {10.0f, 5.0f, 0.0f}) {
            goose->SetPosition({x, -0.2f});
            StepPhysics();
        }
        EXPECT_EQ(Heard(goose), "+b-b+a-a") << "the exit comes before the next entry";
    }
    EXPECT_EQ(Heard(vent), "+goose-goose+goose-goose") << "scenery does not meet scenery";
}

TEST_F(PhysicsTest, AListenerMayDestroyEitherSideOrThrow) {
    expectedErrors = 1;
    const auto trap = Put("trap", {0, 0}, Shape::Box{}, kTrigger);
    trap->Get<Witness>()->onEnter = [] { throw std::runtime_error("sprung"); };
    const auto coin = Put("coin", {0, 0}, Shape::Box{}, kTrigger);
    coin->Get<Witness>()->onEnter = {coin, &SceneObject::DestroyNow};
    const auto pit = Put("pit", {0, 0}, Shape::Box{}, kTrigger);
    pit->Get<Witness>()->onEnter = [](Collider& other) { other.Object().DestroyNow(); };
    const auto late = Put("late", {0, 0}, Shape::Box{}, kTrigger);
    // Held here because pit destroys the goose and its Witness with it.
    const auto notes = goose->Get<Witness>()->notes;

    StepPhysics(2);
    // Each entry is matched by an exit although objects vanish during delivery, and coin, which
    // destroyed itself, leaves first. The goose is gone before late gets its turn, so late hears
    // nothing.
    EXPECT_EQ(*notes, "+trap+coin+pit+late-coin-trap-pit-late");
    EXPECT_EQ(Heard(late), "");
}

TEST_F(PhysicsTest, AConcaveAreaIsOneCollider) {
    Put("room", {0, 0}, Shape::Polygon{{{-1, -1}, {-1, 5}, {1, 5}, {1, 1}, {3, 1}, {5, 1}, {5, -1}}}, kTrigger);
    for (const Vec2& at : {Vec2{0, 4}, Vec2{0, 0}, Vec2{4, 0}, Vec2{2, 2}}) {
        // Checks the move made in the previous round, so the entry at (0, 4) shows when at is (0,
        // 0). Passing from one arm to the other adds no notes, and (2, 2) lies in the notch
        // outside both.
        EXPECT_EQ(Heard(goose), at == Vec2(0, 0) ? "+room" : "");
        goose->SetPosition(at);
        StepPhysics();
    }
    EXPECT_EQ(Heard(goose), "-room");
}

TEST_F(PhysicsTest, CastsAndOverlapsFollowTheirMasks) {
    const auto far = Wall({6, 0});
    const auto near = Wall({3, 0});
    const Physics::Mask walls = Physics::MaskOf(kWalls);

    // The direction is normalised, so the distance is 3 - 0.1 = 2.9 in world units. The farther
    // wall was made first, so creation order does not decide the hit.
    const auto hit = Physics::Raycast({0, 0}, {2, 0}, 10, walls).value();
    EXPECT_EQ(hit.collider, near->Get<Collider>());
    EXPECT_NEAR(hit.distance, 2.9f, 0.001f);
    EXPECT_EQ(hit.normal, Vec2(-1, 0));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 2, walls));
    EXPECT_FALSE(Physics::Linecast({1, 1}, {1, 1}));
    EXPECT_EQ(Physics::LinecastAll({0, 0}, {9, 0}).size(), 3u);
    EXPECT_EQ(Physics::Linecast({0, 0}, {9, 0})->distance, 0);
    EXPECT_EQ(Physics::OverlapCircle({1.5f, 0}, 1.5f).size(), 2u);
    EXPECT_THAT(Physics::OverlapCircle({1.5f, 0}, 1.5f, walls), testing::ElementsAre(near->Get<Collider>()));

    near->SetPosition({30, 0});
    Step();
    EXPECT_EQ(Physics::Linecast({0, 0}, {9, 0}, walls)->collider, far->Get<Collider>());
}

TEST_F(PhysicsTest, APanelGivenItsWorldAfterItsPartsTakesThemAllIn) {
    const auto root = SceneObject::Create("panel");
    Put("floor", {0, -100}, Shape::Box{{400, 20}}, {}, root);
    const auto can = Put("can", {0, 0}, Shape::Circle{20}, {}, root);
    can->Add<Body>();
    // Gives the parts time in the outer world first, so that the panel has to take over existing
    // colliders and bodies.
    RunFor(0.1);

    root->Add<PanelPhysics>(PanelPhysics::kFalling);
    RunFor(1);
    // The floor's top is at -100 + 10 = -90, and the can's radius of 20 rests its centre at -70.
    EXPECT_NEAR(can->LocalPosition().y, -70, 1.5f);
}

TEST_F(PhysicsTest, APanelIsAWorldOfItsOwnInPixels) {
    const auto panel = Spawn<PanelPhysics>(PanelPhysics::kFalling);
    const Ref<SceneObject> root = panel->Object();
    const auto floor = Put("floor", {0, -100}, Shape::Box{{400, 20}}, {}, root);
    const auto chute = Put("chute", {0, -400}, Shape::Box{{400, 100}}, kTrigger, root);
    const auto can = Put("can", {0, 0}, Shape::Circle{20}, {}, root);
    can->Add<Body>(BodyOptions{.rotates = true});

    // Scaling and moving the panel, even at zero size, must not disturb the simulation in its
    // local pixels.
    for (const float scale : {0.0f, 0.5f, 2.0f}) {
        root->SetLocalScale(scale);
        root->SetPosition({scale * 300, 0});
        RunFor(0.5);
    }
    EXPECT_NEAR(can->LocalPosition().y, -70, 1.5f);
    floor->Get<Collider>()->SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(Heard(chute), "+can-can");
    EXPECT_EQ(Heard(goose), "");
    root->DestroyNow();
    StepPhysics();
}

TEST_F(PhysicsTest, AnInterpolatedBodyGlidesEvenlyAndCanStillBePlaced) {
    body->RemoveNow();
    body = goose->Add<Body>(BodyOptions{.interpolate = true});
    body->SetVelocity({6, 0});
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = goose->Position().x;
        Step();
        // Speed 6 at 60 frames a second gives 0.1 a frame. Without interpolation, steps of 0.02
        // seconds would show as jumps of 0.12 or no movement at all.
        EXPECT_NEAR(goose->Position().x - before, 0.1f, 0.001f);
    }
    body->SetVelocity({});
    // A place that is not a number must not stop the next valid one from taking effect.
    for (const Vec2& place : {Vec2{NAN, 0}, Vec2{-7, 3}}) {
        goose->SetPosition(place);
        Step(2);
    }
    EXPECT_EQ(goose->Position(), Vec2(-7, 3));
}

} // namespace
} // namespace engine
