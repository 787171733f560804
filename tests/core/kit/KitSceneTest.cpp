/*
 * Launches the game straight into the Kit scene once for each language, and checks the labels on
 * show and the toast that the Notice button brings up.
 */
#include "support/PlayTest.h"

namespace {

// One language's expectations: the test's name, the value of the language option, and then the
// texts to find on screen.
struct Words {
    const char* name;
    const char* language;
    const char* title;
    const char* video;
    const char* shop;
    const char* toast;
};

struct KitScene : PlayTest, testing::WithParamInterface<Words> {};

// The kit is the one scene that a run may start with before any other has made the language keeper.
TEST_P(KitScene, SpeaksTheChosenLanguage) {
    // Both options must be in place before Launch, which starts the run with them.
    options.firstScene = "Kit";
    options.settings["language"] = GetParam().language;
    Launch();
    driver.Run(0.2);
    EXPECT_EQ(Driver::TextOf("Ribbon/Text"), GetParam().title);
    EXPECT_EQ(Driver::TextOf("Video/Text"), GetParam().video);
    EXPECT_EQ(Driver::TextOf("Shop/Text"), GetParam().shop);
    Press("Notice");
    driver.Wait("UIToast");
    EXPECT_THAT(Driver::TextOf("UIToast"), testing::HasSubstr(GetParam().toast));
}

// The English name becomes part of the test's name, where GoogleTest accepts only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, KitScene,
                         testing::Values(Words{"English", "en", "Every widget", "Watch", "Shop", "Honk!"},
                                         Words{"Japanese", "ja", "ウィジェット一覧", "動画を見る", "ショップ",
                                               "ガー！"},
                                         Words{"Chinese", "zh-Hans", "控件一览", "看视频", "商店", "嘎！"}),
                         [](const auto& test) { return test.param.name; });

} // namespace
