/*
 * Plays the lobby's free-gold advert from the button to the payment and checks the gold, the
 * counters and the reported events. AskForGold launches the game on its first call and notes the
 * balance that TimesPaid measures against. Settings and failing networks therefore have to be set
 * before that call, because adverts already load at start-up.
 */
#include "ads/AdMgrHelper.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "engine/base/Files.h"
#include "platform/adverts/AdvertStandIn.h"
#include "support/Adverts.h"
#include "support/AnalyticsEvents.h"
#include "support/Lobby.h"
#include "support/PlayTest.h"

namespace {

using testing::ElementsAre;

class FreeGoldAdvertTest : public PlayTest {
protected:
    // The lists are static and outlive a test. Clearing them here also works after a failed
    // assertion, so the next test starts with networks that work.
    ~FreeGoldAdvertTest() override {
        AdvertStandIn::failingLoads.clear();
        AdvertStandIn::failingShows.clear();
    }

    void AskForGold() {
        if (!client) {
            Launch();
            Lobby::Arrive(driver);
            driver.Run(1);
            // The balance is read once, after arriving, so repeated requests in one test are
            // measured from the same start.
            goldBefore = LocalDB::GetGold();
        }
        driver.Click("UI_ADGold/Button_get");
    }

    // The division is done in doubles so that a partial payment shows: at a price of 100, a gain
    // of 150 gives 1.5 and fails a check for 1, where whole numbers would pass it.
    double TimesPaid() const { return double(LocalDB::GetGold() - goldBefore) / ConfigDyncmicClient::ins.ADGoldPrice; }

    int goldBefore = 0;
};

TEST_F(FreeGoldAdvertTest, PaysOnceAndReportsEachStepInOrder) {
    AskForGold();
    driver.Run(4);
    Snapshot("advert");
    EXPECT_EQ(TimesPaid(), 0);
    EXPECT_THROW(driver.Click("UI_ADGold/Button_get"), std::runtime_error) << "the card covers the lobby";

    Adverts::WatchToTheEnd(driver);
    // The long wait gives a second payment time to arrive, so the check below proves exactly one.
    driver.Run(10);
    EXPECT_FALSE(Adverts::IsOnScreen());
    EXPECT_EQ(TimesPaid(), 1);
    EXPECT_EQ(LocalDB::GetRewardVideoCount(), 1);
    EXPECT_EQ(LocalDB::GetDayRewardVideoNum(), 1);

    const auto events = AnalyticsEvents();
    EXPECT_EQ(events.front(), "scene_Splash");
    // The list runs from the request to the very end, so an extra or repeated event fails as well.
    // Each step of the game is followed by the matching one of the network.
    EXPECT_THAT(std::vector(std::ranges::find(events, "FreeGoldRequest"), events.end()),
                ElementsAre("FreeGoldRequest", "ev_ADReward_CSJReward_Request", "FreeGoldPlay",
                            "ev_ADReward_CSJReward_Show", "FreeGoldComplete", "ev_ADReward_CSJReward_Complete",
                            "FreeGoldClose", "ev_ADReward_CSJReward_Close"));
}

TEST_F(FreeGoldAdvertTest, ClosingEarlyPaysNothingAndNeverRunsTheAdvertsDry) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        AskForGold();
        Adverts::CloseEarly(driver);
    }
    // A late payment for one of the five closed adverts would land within this time.
    driver.Run(10);
    EXPECT_EQ(TimesPaid(), 0);
    EXPECT_EQ(LocalDB::GetRewardVideoCount(), 0);

    // The sixth request must still find an advert, although five were used up without a reward.
    AskForGold();
    Adverts::WatchToTheEnd(driver);
    EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(FreeGoldAdvertTest, ANetworkThatCannotLoadGivesWayToTheNext) {
    AdvertStandIn::failingLoads = {AdvertClass::kCSJ};
    AskForGold();
    Adverts::WatchToTheEnd(driver);
    EXPECT_EQ(TimesPaid(), 1);
    EXPECT_THAT(AnalyticsEvents("_Complete"), ElementsAre("ev_ADReward_GDTReward_Complete"));
    // Two placements fail at two moments each, which makes four events.
    EXPECT_EQ(AnalyticsEvents("CSJReward_LoadFail").size(), 4) << "two placements, at start-up and on request";
}

TEST_F(FreeGoldAdvertTest, NetworksThatCannotShowGiveWayToTheNext) {
    // These two networks load but fail when asked to show, so one request has to pass both before
    // the third plays.
    AdvertStandIn::failingShows = {AdvertClass::kCSJ, AdvertClass::kGDT};
    AskForGold();
    Adverts::WatchToTheEnd(driver);
    EXPECT_EQ(TimesPaid(), 1);
    EXPECT_THAT(AnalyticsEvents("_Complete"), ElementsAre("ev_ADReward_ATReward_Complete"));
}

TEST_F(FreeGoldAdvertTest, TheCardOutlivesTheSceneAndStillPays) {
    AskForGold();
    driver.Run(1);
    ConfigDyncmicClient::ins.BackToGameLoginAD = ADKind::Banner;
    // The scene is replaced while the card is up. Watching on must pay once, with the banner of
    // the new lobby beside it.
    engine::Scenes::Load("GameLogin");
    driver.Wait("AdvertBanner");
    Adverts::WatchToTheEnd(driver);
    EXPECT_EQ(TimesPaid(), 1);
    driver.Run(1);
    Snapshot("banner");
}

TEST_F(FreeGoldAdvertTest, AccountKeysAreWrittenNowhere) {
    for (const char* key : {"csjAdAppId", "atAdAppId", "atAdAppKey", "analyticsAppKey", "BuglyAppIDForAndroid"}) {
        // All the keys share one marker, so a single search in each file finds any of them.
        options.settings.insert(options.settings.end(), {key, "hush-hush"});
    }
    AskForGold();
    Adverts::WatchToTheEnd(driver);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file()) continue;
        // A file that cannot be read throws at value() and fails the test instead of being passed
        // over.
        EXPECT_EQ(engine::ReadFile(entry).value().find("hush-hush"), std::string::npos) << entry.path();
    }
}

} // namespace
