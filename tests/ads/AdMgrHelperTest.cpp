/*
 * Checks which requests AdMgrHelper accepts and which of the caller's actions then run. Each Show
 * call tags its five actions and `ran` collects them in the order they fire, so a test can tell
 * whose action an event reached. Tests steer the helper through config fields and the clock.
 */
#include "AdsTest.h"
#include "ads/AdMgrHelper.h"
#include "app/progress/LocalDB.h"
#include "platform/bridge/Bridge.h"
#include "support/AnalyticsEvents.h"

namespace {

using testing::ElementsAre;

class AdMgrHelperTest : public AdsTest {
protected:
    explicit AdMgrHelperTest(const std::vector<std::string>& classes = {"CSJRewardADMgr", "GDTRewardADMgr",
                                                                        "GDTInterADMgr", "CSJInterstitialADMgr",
                                                                        "VistaAdBannerADMgr", "ATSplashADMgr"}) {
        Configure(classes);
        config.OrderADReward = {"csj", "MOrrin", "CSJ", "GDT"};
        config.OrderADFullScreen = {"GDT"};
        config.OrderADInterstitial = {"CSJ"};
        config.OrderADBanner = {"MTamsk"};
        config.OrderADSplash = {"AT"};
    }

    /// Its actions note themselves in `ran`, after `name`.
    bool Show(int kind, const std::string& name = {}) {
        const auto note = [&](const char* what) {
            // The tag is copied into the action, which outlives `name`; `this` is captured raw, so
            // the fixture must outlive the action.
            return Action::Unowned([this, entry = name + what] { ran.push_back(entry); });
        };
        return AdMgrHelper::ShowAD(kind, note("success"), note("fail"), note("show"), note("close"), note("skip"));
    }

    std::vector<std::string> ran;
};

/// With a network that tells when a video fails to play.
struct AdMgrHelperFailures : AdMgrHelperTest {
    AdMgrHelperFailures() : AdMgrHelperTest({"ADLatticeVideoADMgr", "CSJRewardADMgr"}) {}
};

// While the reward video is up, a second reward and None are refused, but the interstitial is
// accepted and plays after it. The completions fired by hand, one of another type and one after
// the close, add no action and no second counted video.
TEST_F(AdMgrHelperTest, AVideoOnScreenKeepsItsActionsWhateverElseIsAskedFor) {
    config.TestAD = 1;
    ASSERT_TRUE(Show(ADKind::Reward));
    EXPECT_FALSE(Show(ADKind::Reward, "second "));
    EXPECT_FALSE(Show(ADKind::None, "none "));
    EXPECT_TRUE(Show(ADKind::Interstitial, "still "));
    manager->TriggerADComplete(EADSDKType::CSJFullscreen, "");
    Adverts::WatchToTheEnd(driver);
    Adverts::WatchToTheEnd(driver);
    manager->TriggerADComplete(EADSDKType::CSJReward, "");

    EXPECT_THAT(ran, ElementsAre("show", "success", "close", "still show", "still close"));
    EXPECT_EQ(LocalDB::GetRewardVideoCount(), 1);
    EXPECT_THAT(AnalyticsEvents("_Show"), ElementsAre("ev_ADReward_CSJReward_Show", "ev_ADInter_CSJInterstitial_Show"));
}

TEST_F(AdMgrHelperFailures, AVideoThatFailsToPlayOrNeverClosesLetsTheNextOneShow) {
    config.OrderADReward = {"MOrrin"};
    ASSERT_TRUE(Show(ADKind::Reward, "failed "));
    // The failure message ends the wait for this video, so the next request is accepted though the
    // failed card was never closed.
    Bridge::SendMessage("ADLatticeVideoADMgr", "AdLatticeVideoAdShowFail");
    Step();
    config.OrderADReward = {"CSJ"};
    ASSERT_TRUE(Show(ADKind::Reward, "next "));
    Adverts::WatchToTheEnd(driver); // The stand-in plays the failed one all the same; the game no longer hears it.
    Adverts::WatchToTheEnd(driver);
    EXPECT_THAT(ran, testing::IsSupersetOf({"next show", "next success", "next close"}));
    EXPECT_THAT(ran, testing::Not(testing::Contains(testing::AnyOf("failed success", "failed close"))));

    Reload();
    config.OrderADReward = {"CSJ", "MOrrin"};
    ASSERT_TRUE(Show(ADKind::Reward, "lost ")); // Its card is never closed.
    // Refused after 120 seconds, accepted after 181: a reward video that never closes holds the
    // others back for a time in between.
    RunFor(120);
    Reload();
    EXPECT_FALSE(Show(ADKind::Reward, "early "));
    RunFor(61);
    EXPECT_TRUE(Show(ADKind::Reward, "late ")); // From the other network.

    // The lost one ends after all: that is no end of the one on screen.
    const int paid = LocalDB::GetRewardVideoCount();
    manager->TriggerADComplete(EADSDKType::CSJReward, "");
    manager->TriggerADClose(EADSDKType::CSJReward, "");
    EXPECT_FALSE(Show(ADKind::Reward, "third "));
    EXPECT_THAT(ran, testing::Not(testing::Contains(testing::AnyOf("late success", "late close", "lost close"))));
    EXPECT_EQ(LocalDB::GetRewardVideoCount(), paid);
}

TEST_F(AdMgrHelperTest, ACloseActionMayStartTheNextVideo) {
    // The next video starts inside the close action. If the helper cleared its actions after
    // running that one, it would lose the new success and close.
    AdMgrHelper::ShowAD(ADKind::Reward, {}, {}, {}, Action::Unowned([this] { Show(ADKind::Reward); }));
    Adverts::CloseEarly(driver);
    Adverts::WatchToTheEnd(driver);
    EXPECT_THAT(ran, ElementsAre("show", "success", "close"));
}

TEST_F(AdMgrHelperTest, RefusalsRunNoAction) {
    // The refusals have different settings behind them: failing networks for the reward, TestAD
    // not yet set for the splash, a disabled switch for the banner. The wait lets a late action
    // show up in `ran`.
    AdvertStandIn::failingShows = {AdvertClass::kCSJ, AdvertClass::kGDT};
    EXPECT_FALSE(Show(ADKind::Reward));
    EXPECT_FALSE(Show(ADKind::Splash));
    config.EnableADBanner = false;
    EXPECT_FALSE(Show(ADKind::Banner));
    RunFor(10);
    EXPECT_THAT(ran, ElementsAre());

    config.TestAD = 1;
    EXPECT_FALSE(Show(6));
    EXPECT_TRUE(Show(ADKind::Splash));
}

TEST_F(AdMgrHelperTest, ARefusedRequestLeavesTheActionsWithTheAdvertOnScreen) {
    config.TestAD = 1;
    ASSERT_TRUE(Show(ADKind::Interstitial, "shown "));
    EXPECT_FALSE(Show(ADKind::None, "refused "));
    config.EnableADReward = false;
    EXPECT_FALSE(Show(ADKind::Reward, "refused "));
    Adverts::WatchToTheEnd(driver);

    // Nor does a refused request wait for the next advert's events.
    config.TestAD = 0;
    EXPECT_FALSE(Show(ADKind::FullScreen, "refused ")); // Too soon after the start.
    ASSERT_TRUE(AdMgrHelper::ShowBanner());
    RunFor(0.5);
    driver.Click("AdvertBannerClose");
    Step(2);
    EXPECT_THAT(ran, ElementsAre("shown show", "shown close"));
}

TEST_F(AdMgrHelperTest, TheIntervalRestartsEvenWhenTheCountersRefuse) {
    EXPECT_FALSE(Show(ADKind::FullScreen));
    RunFor(21);
    // The counters' refusal at 21 seconds restarts the interval: 5 seconds later, 26 from the
    // start, the advert is still too early, and 21 seconds after that refusal it shows.
    config.CloseADPrice = 0;
    EXPECT_FALSE(Show(ADKind::FullScreen));
    config.CloseADPrice = 1;
    RunFor(5);
    EXPECT_FALSE(Show(ADKind::FullScreen));
    RunFor(16);
    EXPECT_TRUE(Show(ADKind::FullScreen));
    Adverts::WatchToTheEnd(driver);

    EXPECT_THAT(ran, ElementsAre("show", "close"));
    EXPECT_THAT(AnalyticsEvents("_Show"), ElementsAre("ev_ADFullScreen_GDTInter_Show"));
}

TEST_F(AdMgrHelperTest, EnoughVideosEndAllAdvertsButRewardedOnes) {
    config.TestAD = 1;
    config.CloseADNumber = 1;
    Show(ADKind::Reward);
    Adverts::WatchToTheEnd(driver);
    // One watched video reaches CloseADNumber, which shuts off these three kinds even with TestAD
    // on.
    for (const int kind : {ADKind::Banner, ADKind::FullScreen, ADKind::Interstitial}) EXPECT_FALSE(Show(kind)) << kind;
    EXPECT_TRUE(Show(ADKind::Reward));
}

TEST_F(AdMgrHelperTest, AClosedVistaBannerWaitsForANewSceneAndTheIntervalAndStopsAfterFive) {
    const auto close = [&] {
        RunFor(0.5);
        driver.Click("AdvertBannerClose");
        Reload();
    };
    ASSERT_TRUE(Show(ADKind::Banner));
    close();
    // The flag alone is not enough before the interval has passed. It is used up by the second
    // banner, so after another 21 seconds a request without it is refused.
    AdMgrHelper::hadSwtichScene = true;
    EXPECT_FALSE(Show(ADKind::Banner));
    RunFor(21);
    ASSERT_TRUE(Show(ADKind::Banner));
    close();
    RunFor(21);
    EXPECT_FALSE(Show(ADKind::Banner));

    // Two banners are closed by now; three more through ShowBanner, which here waits for neither
    // flag nor interval, make five, and the sixth is refused.
    for (int closes = 2; closes < 5; ++closes) {
        ASSERT_TRUE(AdMgrHelper::ShowBanner());
        close();
    }
    EXPECT_FALSE(AdMgrHelper::ShowBanner());
}

} // namespace
