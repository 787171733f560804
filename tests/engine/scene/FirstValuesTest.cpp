/*
 * Checks that registered static values go back to what they held at start-up, by changing them and
 * then either restarting the runtime or loading a scene. Runtime values survive a scene change,
 * while a restart puts back the scene's values too.
 */
#include "engine/scene/FirstValues.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Statics as the game declares them.
struct Statics {
    static inline int lives = 3;
    static inline std::vector<std::string> names{"first"};
    static inline const FirstValues runtimeFirsts_{Lifetime::Runtime, lives, names};

    static inline int round = 1;
    static inline const FirstValues sceneFirsts_{Lifetime::Scene, round};
};

/// Cannot be copied, as a helper that owns a connection cannot.
struct Helper : Trackable {
    static Helper ins;
    int calls = 0;
};

Helper Helper::ins;
const FirstValues helperFirst{Lifetime::Runtime, Helper::ins};

using FirstValuesTest = RuntimeTest;

TEST_F(FirstValuesTest, TheRuntimesEndPutsEveryValueBackAndMakesAHelperAnew) {
    Statics::lives = 0;
    Statics::names.push_back("second");
    Statics::round = 5;
    Helper::ins.calls = 2;
    // Points at the helper of the old run, which has to read as gone afterwards although
    // Helper::ins is still the same variable.
    const Ref<Helper> before = Helper::ins;

    Restart();
    EXPECT_EQ(Statics::lives, 3);
    EXPECT_THAT(Statics::names, ElementsAre("first"));
    EXPECT_EQ(Statics::round, 1);
    EXPECT_EQ(Helper::ins.calls, 0);
    EXPECT_FALSE(before);
}

TEST_F(FirstValuesTest, ANewSceneStartsFromItsOwnFirstValuesAndLeavesTheRuntimes) {
    int roundWhileBuilt = 0;
    // Hands out 1 and leaves 2, so the checks below fail if the reset comes after the build.
    Scenes::Register("next", [&] { roundWhileBuilt = Statics::round++; });
    Statics::lives = 0;
    Statics::round = 5;

    Scenes::Load("next");
    Step();
    EXPECT_EQ(roundWhileBuilt, 1);
    EXPECT_EQ(Statics::round, 2);
    EXPECT_EQ(Statics::lives, 0);
}

} // namespace
} // namespace engine
