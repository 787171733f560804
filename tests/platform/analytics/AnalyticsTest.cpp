/*
 * Tests that analytics events reach their files, that those files stay bounded, and that trouble
 * with either text or folder never reaches the game.
 */
#include "ads/analytics/UmengSDKHost.h"
#include "core/ports/Reporter.h"
#include "engine/base/Files.h"
#include "platform/analytics/Analytics.h"
#include "support/AnalyticsEvents.h"
#include "support/RuntimeTest.h"

namespace {

using AnalyticsTest = RuntimeTest;

TEST_F(AnalyticsTest, RecordsOnlyWhileTheHostLivesAndSurvivesAnyText) {
    Reporter::Event("too early");
    const auto host = Spawn<UmengSDKHost>();
    Step();
    Reporter::Event("two\n\"lines\" \xff");
    host->Object().DestroyNow();
    Reporter::Event("too late");
    // The scene event comes from the host itself. The byte 0xFF is not valid UTF-8 and is replaced
    // by U+FFFD.
    EXPECT_THAT(AnalyticsEvents(), testing::ElementsAre("scene_Splash", "two\n\"lines\" \uFFFD"));
}

TEST_F(AnalyticsTest, KeepsTheNewestEventsInTwoBoundedFiles) {
    const std::string label(1000, 'x');
    for (int i = 0; i < 1000; ++i) Analytics::Event(std::to_string(i), label);

    const auto files = engine::FilesIn(Analytics::File().parent_path(), ".jsonl");
    EXPECT_EQ(files.size(), 2);
    // The allowance covers the event that takes a file past its limit.
    for (const auto& file : files) EXPECT_LT(file_size(file), Analytics::kMaxFileBytes + 2 * label.size());
    EXPECT_EQ(AnalyticsEvents().back(), "999");
}

TEST_F(AnalyticsTest, AFolderThatCannotBeMadeDoesNotStopTheGame) {
    // A plain file now occupies the folder's path, so creating the folder fails.
    engine::WriteFile(Analytics::File().parent_path(), "in the way");
    EXPECT_NO_THROW(Analytics::Event("lost"));
}

} // namespace
