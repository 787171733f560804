/*
 * Drives a lamp through its editor with simulated pointer input, then reads the outcome from the
 * lamp itself.
 */
#include "engine/render/Camera.h"
#include "match/light/LightSource.h"
#include "match/light/editor/LampEditor.h"
#include "support/UiTest.h"

using LampEditorTest = UiTest;

TEST_F(LampEditorTest, ALampIsDraggedSelectedAndSwitchedThroughTheControls) {
    const auto camera = Spawn<Camera>();
    Ref<LightSource> lamp;
    BuildUi([&](Node ui) { lamp = BuildLamp(BuildLampEditor(ui), "Lantern", {0, 0}, Color::White); });
    lamp->angle = 90;

    driver.Drag(camera->WorldToScreen({0, 0}), camera->WorldToScreen({2, -1}));
    EXPECT_LT(glm::distance(lamp->Object().Position(), Vec2(2, -1)), 0.02f);

    driver.Click("Lantern");
    EXPECT_THAT(driver.TextOf("LampEditor"), testing::HasSubstr("Lantern"));
    // Selecting must not write a control's value back into the lamp, or the 90 set above would be
    // lost.
    EXPECT_EQ(lamp->angle, 90);
    driver.Click("OnOff");
    driver.Click("Rotation");
    EXPECT_FALSE(lamp->on);
    EXPECT_NEAR(lamp->Object().Angle(), 180, 2);
}
