/*
 * Checks small helpers for angles, text, paths, scene lookups, stack dumps, float ranges, boxes
 * and digit arithmetic. Most expectations are literal results, so they pin edge cases as well as
 * ordinary ones. Scene objects, frames and a scratch folder come from the RuntimeTest fixture.
 * FloatSequence results go through All, which turns them into vectors that the matchers can
 * compare.
 */
#include "core/misc/BoundsImpl.h"
#include "core/misc/LuaBits.h"
#include "core/misc/LuaDecimal.h"
#include "core/misc/RayImpl.h"
#include "core/misc/StableSort.h"
#include "core/util/Extensions.h"
#include "core/util/FloatRange.h"
#include "core/util/LogicUtils.h"
#include "core/util/Utils.h"
#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/widgets/Canvas.h"
#include "support/RuntimeTest.h"

using testing::ElementsAre, testing::IsEmpty;
using UtilitiesTest = RuntimeTest;

namespace {

// Walks the sequence afresh on each call, so calling it twice on one sequence shows whether the
// values follow later changes to the range.
std::vector<float> All(const FloatSequence& sequence) {
    std::vector<float> values;
    for (const float value : sequence) values.push_back(value);
    return values;
}

} // namespace

TEST_F(UtilitiesTest, DirectionsCoverTheWholeCircle) {
    // Offsets from the point (3, 4) and the angle expected for each, counter-clockwise from the x
    // axis within 0 to 360: (1, -1) gives 315, not -45. A zero offset has no direction and gives
    // 0.
    const std::pair<Vec2, float> kDirections[] = {{{0, 0}, 0},    {{1, 0}, 0},     {{1, 1}, 45},   {{0, 1}, 90},
                                                  {{-1, 0}, 180}, {{-1, -1}, 225}, {{0, -1}, 270}, {{1, -1}, 315}};
    const auto arrow = SceneObject::Create("Arrow");
    arrow->SetPosition({3, 4});
    for (const auto& [direction, degrees] : kDirections) {
        EXPECT_NEAR(Util::GetDegree({3, 4}, Vec2(3, 4) + direction), degrees, 1e-3);
        Utils::LookAt2d(arrow, Vec2(3, 4) + direction);
        EXPECT_NEAR(arrow->Angle(), degrees, 1e-3);
    }
    EXPECT_TRUE(Utils::IsVectorOnVectorRight({1, 0}, {0, 1}));
    EXPECT_FALSE(Utils::IsVectorOnVectorRight({1, 1}, {2, 2}));
}

TEST_F(UtilitiesTest, CutsKeepWholeCharacters) {
    EXPECT_EQ(Extensions::SubString("abcd", 3), "abc");
    EXPECT_EQ(Extensions::SubString("ab鹅鸭", 3), "ab鹅");
    EXPECT_EQ(Extensions::SubString("a🦆b", 2), "a🦆");
    EXPECT_EQ(Extensions::SubString("abc", 0), "a");

    // Characters outside ASCII report no width here. The text of three is cut at 45, which a sum
    // of 10 + 0 + 0 would not cause, so a zero width must be replaced; at the size of 20 the sum
    // is 10 + 20 + 20 = 50. The dots come on top of the limit.
    const auto font = [](char32_t character, int) { return character < 128 ? 10 : 0; };
    EXPECT_EQ(Logic::Utils::GetTextWithMaxWidth(font, 20, "abcd", 40), "abcd");
    EXPECT_EQ(Logic::Utils::GetTextWithMaxWidth(font, 20, "a🦆鹅", 45), "a🦆...");
    EXPECT_EQ(Logic::Utils::GetTextWithMaxWidth(nullptr, 20, "abcd", 1), "abcd");
    EXPECT_EQ(Logic::Utils::ProcessTextMeshStrByMaxWidth(Spawn<engine::WorldText>(), "鹅鸭鹅", 50), "鹅鸭...");
}

TEST_F(UtilitiesTest, NumbersNamesAndFolders) {
    // Only the shape is checked: an optional sign, digits and at most one dot. Digits may be
    // absent, so a true result does not promise that the text can be converted.
    for (const char* text : {"12.5", "-3", ".", "+", ""}) EXPECT_TRUE(Utils::IsNumeric(text)) << text;
    for (const char* text : {"1e3", "1,2", " 1", "1.2.3", "+-1"}) EXPECT_FALSE(Utils::IsNumeric(text)) << text;

    EXPECT_EQ(Util::GetFileName("a/b/c.txt"), "c");
    EXPECT_EQ(Util::GetFileName("c.txt"), "c.txt");
    EXPECT_EQ(Util::GetFilePath("a/b/c.txt"), "a/b/");
    EXPECT_THROW(Util::GetFileName("a.b/c"), std::out_of_range);

    engine::WriteFile(folder.Path() / "sized/a", "123");
    engine::WriteFile(folder.Path() / "sized/deeper/b", "4567");
    EXPECT_EQ(Logic::Utils::GetDirectorySize(folder.Path() / "sized"), 3);
    EXPECT_EQ(Logic::Utils::GetDirectorySize(folder.Path() / "missing"), 0);
}

TEST_F(UtilitiesTest, SceneHelpersReachDescendantsButNotTheObjectItself) {
    const auto root = SceneObject::Create("Root");
    const auto grandchild = SceneObject::Create("Grandchild", SceneObject::Create("Child", root));
    Logic::Utils::ChangeLayer(root, 5);
    EXPECT_EQ(grandchild->Layer(), 5);
    EXPECT_EQ(root->Layer(), 0);
    Utils::RemoveAllChild(root);
    Step();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(UtilitiesTest, AUICameraIsTheCanvassOwnNeverTheMainOne) {
    // A main camera exists so that falling back on it would show up as a non-null result.
    SceneObject::Create("Main Camera")->Add<engine::Camera>();
    const auto canvas = Spawn<engine::Canvas>();
    const auto button = SceneObject::Create("Button", SceneObject::Create("Panel", canvas->Object()));
    EXPECT_FALSE(Logic::Utils::GetUICamera(button)) << "a canvas over the screen";
    canvas->worldCamera = Spawn<engine::Camera>();
    EXPECT_EQ(Logic::Utils::GetUICamera(button), canvas->worldCamera);
    EXPECT_FALSE(Logic::Utils::GetUICamera(SceneObject::Create("Loose")));
}

TEST_F(UtilitiesTest, AStackDumpShowsEachCallWithItsLineAndFileFromTheSourceRoot) {
    EXPECT_EQ(Logic::Utils::DownTestText({{"Inner()", 12, "./src/core/A.cpp"}, {"main", 3, "/lib/start.c"}}),
              "Inner():12 AT :src/core/A.cpp====main:3 AT :====");
    const auto frames = Logic::Utils::CallStack();
    const auto here = std::ranges::find_if(frames, [](const Logic::Utils::StackFrame& frame) {
        return frame.file.ends_with("tests/core/util/UtilitiesTest.cpp");
    });
    ASSERT_NE(here, frames.end());
    EXPECT_GT(here->line, 0);
    EXPECT_THAT(here->method, testing::HasSubstr("AStackDumpShowsEachCall"));
}

TEST_F(UtilitiesTest, SpritesAreFoundByNameInTheirSheet) {
    EXPECT_TRUE(Utils::ResourcesLoadSprite("icons", "gold"));
    EXPECT_FALSE(Utils::ResourcesLoadSprite("icons", "Gold"));
    EXPECT_TRUE(Utils::ResourcesLoadSpriteIgnoreChar("icons", "Gold"));
}

TEST_F(UtilitiesTest, AFloatRangeInterpolatesAndSpreads) {
    FloatRange range(2, 6);
    // Lerp clamps its factor, so 2 gives the maximum. CubicLerp cubes it: 2 + 4 * 0.125 = 2.5.
    EXPECT_EQ(range.Lerp(2), 6);
    EXPECT_EQ(range.CubicLerp(0.5f), 2.5f);
    EXPECT_EQ(range.ChangeRange(4, 0, 100), 50);
    EXPECT_EQ(FloatRange(10, 0).Clamp(5), 10);

    // Four steps make five stops. The sequence reads the range as it is walked, so raising max to
    // 10 widens the step from 1 to 2 without asking for new stops.
    const FloatSequence stops = range.Range(4);
    EXPECT_THAT(All(stops), ElementsAre(2, 3, 4, 5, 6));
    range.max = 10;
    EXPECT_THAT(All(stops), ElementsAre(2, 4, 6, 8, 10));
    EXPECT_THAT(All(range.SpreadToEdges(3)), ElementsAre(2, 6, 10));
    EXPECT_THAT(All(range.SpreadToEdges(1)), IsEmpty());
    EXPECT_THAT(All(range.SpreadEvenly(3)), ElementsAre(4, 6, 8));
    EXPECT_THAT(All(range.SpreadEvenly(-5)), IsEmpty());
    EXPECT_EQ(All(range.SpreadEvenly(11)).size(), 12u);

    const auto draws = All(range.RandomRange(2));
    EXPECT_EQ(std::ranges::count_if(draws, [&](float draw) { return range.Contains(draw); }), 3);
    EXPECT_EQ(range.Last, draws.back());
}

TEST_F(UtilitiesTest, RaysMeetBoxes) {
    BoundsImpl box(Vec3(0), Vec3(2));
    float distance = 0;
    // The direction is normalised to (0.6, 0.8). The ray enters the x slab at 3 / 0.6 = 5 and the
    // y slab at 3 / 0.8 = 3.75, and the later entry is the hit.
    EXPECT_TRUE(box.IntersectRayImpl(RayImpl(Vec2(-4, -4), Vec2(3, 4)), distance));
    EXPECT_FLOAT_EQ(distance, 5);
    EXPECT_FALSE(box.IntersectRayImpl(RayImpl(Vec2(-4, 2), Vec2(1, 0))));
    EXPECT_FALSE(box.IntersectRayImpl(RayImpl(Vec2(4, 0), Vec2(1, 0))));
    EXPECT_EQ(box.SqrDistance({4, 5, 0}), 25);
    EXPECT_TRUE(box.Intersects(BoundsImpl(Vec3(2, 0, 0), Vec3(2))));

    box.SetMin(Vec3(-3));
    EXPECT_EQ(box, BoundsImpl(Vec3(-1), Vec3(4)));
    const auto flat = BoundsImpl::Create(Vec2(0), Vec2(2));
    EXPECT_TRUE(flat->Contains(Vec2(1, 1)));
    EXPECT_FALSE(flat->Contains(Vec3(0, 0, 0.2f)));
}

TEST_F(UtilitiesTest, BitsDigitsAndTheDescendingSort) {
    // The sign bit is shifted like the other bits: 0xFFFFFFF8 becomes 0x7FFFFFFC.
    EXPECT_EQ(LuaBits::SHIFTR(-8, 1), 2147483644);
    EXPECT_EQ(LuaBits::SHIFTL(1, 31), 0);
    EXPECT_EQ(LuaBits::SHIFTL(1, 33), 2);
    EXPECT_FALSE(LuaBits::BitIsZero(-1, 31));
    // Positions count from 0 at the right and the sign stays with the digit: position 2 of -12345
    // holds -3, and writing 9 there gives -12945.
    EXPECT_EQ(LuaDecimal::Get(-12345, 2), -3);
    EXPECT_EQ(LuaDecimal::Set(-12345, 2, 9), -12945);
    EXPECT_EQ(LuaDecimal::Set(1, 9, 1), 0);

    struct ByTens {
        // 11 and 12 share their tens and so compare equal; the result shows that equal items come
        // out in the reverse of their first order.
        int Compare(int a, int b) const { return a / 10 - b / 10; }
    };
    std::vector list{11, 12, 0};
    StableSort::Sort(list, ByTens());
    EXPECT_THAT(list, ElementsAre(12, 11, 0));
}
