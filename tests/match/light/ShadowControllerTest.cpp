/*
 * Renders a small lit scene and compares the colour seen at chosen world points with two
 * references, lit floor and shadowed floor. The fixture builds the scene in its member
 * initializers and registers floor and door as occluders in its constructor body. Each test then
 * changes the light, door, floor or camera and samples again, with no explicit step in between.
 */
#include "engine/render/RenderTexture.h"
#include "match/light/LightLayout.h"
#include "match/light/LightSettings2D.h"
#include "match/light/LightSource.h"
#include "match/light/ShadowController.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

/// A white floor, a light at the origin, and a door two units north of it.
class ShadowControllerTest : public DrawingTest {
protected:
    static constexpr Vec2 kInView{3, 0}, kBehindDoor{0, 4}, kOutOfReach{-7, 0};

    ShadowControllerTest() {
        light->size = 13;
        shadows->SetOccluder(floor);
        shadows->SetOccluder(door);
    }

    // Declaration order matters: the two colours at the end are computed from the controller and
    // the light, so both must be initialized before them.
    Ref<ShadowController> shadows = BuildLighting(camera);
    Ref<LightSource> light = BuildViewLight(nullptr);
    Ref<LightSettings2D> floor = AddLightSettings(Block(Rect::Around({}, {20, 20}), {Color::White})->Object());
    Ref<LightSettings2D> door = BuildShadowCaster(nullptr, {{-1, 2}, {1, 2.3f}});
    const Color dark = shadows->shadowColor;
    const Color bright = dark + light->lightColor;
};

TEST_F(ShadowControllerTest, LightReachesAsFarAsItsSizeAndNotPastACasterAtEveryResolution) {
    using enum ShadowController::ShadowmapResolution;
    for (const auto resolution : {Res128, Res256, Res1024}) {
        shadows->MapResolution = resolution;
        // The last point lies past the door's end: the ray from the origin to (2.2, 3) crosses y =
        // 2 at x = 1.47, outside the door's edge at 1.
        for (const Vec2& point : {kInView, -kInView, Vec2(0, 1.8f), Vec2(2.2f, 3)}) {
            EXPECT_THAT(Seen(point), LooksLike(bright));
        }
        // The diagonal point proves a round reach: each coordinate is 5.5, but its distance is
        // about 7.8, farther out than the dark point at 7.
        for (const Vec2& point : {kBehindDoor, kOutOfReach, Vec2(5.5f, -5.5f)})
            EXPECT_THAT(Seen(point), LooksLike(dark));
    }
    light->size = 24;
    EXPECT_THAT(Seen(kOutOfReach), LooksLike(bright));
    light->on = false;
    EXPECT_THAT(Seen(kInView), LooksLike(dark));
}

TEST_F(ShadowControllerTest, ShadowsFollowTheDoorTheSwitchAndTheLightInTheSameFrame) {
    door->CastShadows = false;
    EXPECT_THAT(Seen(kBehindDoor), LooksLike(bright));
    door->CastShadows = true;
    EXPECT_THAT(Seen(kBehindDoor), LooksLike(dark));
    shadows->SetEnable(false);
    EXPECT_THAT(Seen(kBehindDoor), LooksLike(bright));

    shadows->SetEnable(true);
    // With the light north of the door the sides swap: (0, 4) is now lit and (0, 1) falls into
    // shadow.
    light->Object().SetPosition({0, 5});
    camera->Object().SetPosition({1, 3});
    EXPECT_THAT(Seen(kBehindDoor), LooksLike(bright));
    EXPECT_THAT(Seen({0, 1}), LooksLike(dark));
    floor->SetRecieveShadows(false);
    EXPECT_THAT(Seen({0, 1}), LooksLike(Color::White));
}

TEST_F(ShadowControllerTest, AHiddenPlayerShowsOnlyInTheLightOrOnACameraWithoutIt) {
    const auto player = Block(Rect::Around({}, {1, 1}), {Color::Red});
    player->material.enableHiden = true;
    for (const auto& [point, shown] : {std::pair(kInView, Color::Red), {kOutOfReach, dark}, {kBehindDoor, dark}}) {
        player->Object().SetPosition(point);
        EXPECT_THAT(Seen(point), LooksLike(shown));
    }

    const auto console = Spawn<Camera>();
    console->Object().SetPosition(kBehindDoor);
    console->targetTexture = std::make_shared<RenderTexture>(PixelSize(64, 64));
    // The lighting belongs to the main camera, so the same spot is dark there and red at the
    // centre pixel of the second camera's 64 by 64 texture.
    EXPECT_THAT(Seen(kBehindDoor), LooksLike(dark));
    EXPECT_THAT(console->targetTexture->ReadPixels().At(32, 32), LooksLike(Color::Red));
}

TEST_F(ShadowControllerTest, AConeTurnsWithItsObject) {
    light->angle = 90;
    light->Object().SetAngle(270);
    EXPECT_THAT(Seen({0, -3}), LooksLike(bright));
    EXPECT_THAT(Seen(kInView), LooksLike(dark));
}

} // namespace
