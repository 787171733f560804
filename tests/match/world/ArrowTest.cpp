/*
 * Checks where a guide arrow sits, how it turns and shrinks, and how its image flickers red. The
 * fixture spawns a camera and an arrow; a test calls Init with target, emergency flag and camera,
 * then lets frames pass before reading the arrow.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "match/world/ArrowBehaviour.h"
#include "match/world/ArrowController.h"
#include "support/RuntimeTest.h"

namespace {

class GuideArrow : public RuntimeTest {
protected:
    Ref<Camera> camera = Spawn<Camera>();
    Ref<ArrowBehaviour> arrow = Spawn<ArrowController>()->GetArrow();
};

TEST_F(GuideArrow, FollowsTheEdgeOfTheViewAndShrinksOnArrival) {
    const Vec2 track = camera->VisibleArea().max * Vec2(0.88f, 0.79f);
    // Taking 40 from both axes of -track puts the target diagonally off the arrow's place, hence
    // 225 degrees. Nearer targets keep the arrow 0.6 short, as 3 gives 2.4.
    const struct {
        Vec2 target, place;
        float scale, angle;
    } cases[] = {
        {{50, 0}, {track.x, 0}, 1, 0},
        {-track - 40.0f, -track, 1, 225},
        {{0, 3}, {0, 2.4f}, 1, 90},
        {{-1.75f, 0}, {-1.15f, 0}, 0.5f, 180},
    };
    for (const auto& [target, place, scale, angle] : cases) {
        arrow->Init(target, false, camera);
        Step(2);
        EXPECT_LT(glm::distance(arrow->Object().Position(), place), 0.001f) << target.x;
        EXPECT_FLOAT_EQ(arrow->Object().LocalScale().x, scale);
        EXPECT_NEAR(arrow->Object().Angle(), angle, 0.01f);
    }
    arrow->SetTargetPos({0.2f, 0});
    Step();
    EXPECT_FALSE(arrow->image->IsRunning());
}

TEST_F(GuideArrow, FlickersInAnEmergency) {
    arrow->Init({50, 0}, true, camera);
    for (const bool red : {true, false, true}) {
        RunFor(0.3);
        EXPECT_EQ(arrow->image->GetColor() == Color::Red, red);
        RunFor(0.3);
    }
}

} // namespace
