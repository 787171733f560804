/*
 * Loads sprites and texts by name from the game's resources and checks what comes with them: size,
 * borders, outline, colours once drawn, and the count of missing names. That count is shared by
 * the whole process, so it is compared with its value at the start.
 */
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

using ResourcesTest = DrawingTest;

TEST_F(ResourcesTest, AViewOfASheetLoadsWithoutAContextAndDrawsUpright) {
    const bool hadContext = Window::HasContext();
    const SpritePtr panel = Resources::LoadSprite("kit/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->size, Vec2(128, 128));
    EXPECT_TRUE(panel->IsSliced());
    EXPECT_THAT(Resources::LoadAllSprites("kit"), testing::Contains(panel));
    EXPECT_EQ(Window::HasContext(), hadContext);

    // At a hundred sprite units to a world unit the panel reaches 0.64 from its centre, so 0.62 is
    // just inside its edge. The white background lets the see-through shadow show as a mix.
    camera->orthographicSize = 1;
    camera->backgroundColor = Color::White;
    Spawn<SpriteRenderer>(panel);
    EXPECT_THAT(Seen({}), LooksLike(Color::Hex(0xfff4dc)));
    EXPECT_THAT(Seen({0, 0.62f}), LooksLike(Color::Hex(0x2b2340))) << "the outline";
    EXPECT_THAT(Seen({0, -0.62f}), LooksLike(Lerp(Color::White, Color::Hex(0x2b2340), 0.3f))) << "the shadow";
}

TEST_F(ResourcesTest, APictureThatLetsLightThroughComesWithTheOutlineThatThePackerGaveIt) {
    const SpritePtr goose = Resources::LoadSprite("figure/whole/goose");
    ASSERT_TRUE(goose);
    ASSERT_GE(goose->outline.size(), 3u);
    ASSERT_LE(goose->outline.size(), 8u);
    // Corners are fractions of the frame, as shown is; the margin allows for rounding.
    for (const Vec2& corner : goose->outline) {
        EXPECT_GE(corner.x, goose->shown.min.x - 1e-4f);
        EXPECT_LE(corner.x, goose->shown.max.x + 1e-4f);
        EXPECT_GE(corner.y, goose->shown.min.y - 1e-4f);
        EXPECT_LE(corner.y, goose->shown.max.y + 1e-4f);
    }
    const SpritePtr panel = Resources::LoadSprite("kit/panel");
    ASSERT_TRUE(panel);
    EXPECT_THAT(panel->outline, testing::IsEmpty()) << "stretched by its edges";
}

// An empty name and a mere question whether a sprite exists don't count as missing.
TEST_F(ResourcesTest, WhatIsMissingOrOutsideTheRootIsNoneAndCountedOnce) {
    const int before = Resources::MissingCount();
    EXPECT_FALSE(Resources::LoadSprite(""));
    EXPECT_FALSE(Resources::HasSprite("kit/nothing"));
    EXPECT_TRUE(Resources::LoadText("config/settings.json"));
    EXPECT_EQ(Resources::MissingCount(), before);

    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_FALSE(Resources::LoadSprite("kit/nothing"));
        EXPECT_THAT(Resources::LoadFrames("kit/nothing"), testing::IsEmpty());
        EXPECT_FALSE(Resources::LoadText("../CMakeCache.txt"));
        EXPECT_FALSE(Resources::LoadText("/etc/passwd"));
    }
    // Four for the four failing calls: a sprite and frames of the same name count apart, and the
    // second round adds nothing.
    EXPECT_EQ(Resources::MissingCount(), before + 4);
}

} // namespace
