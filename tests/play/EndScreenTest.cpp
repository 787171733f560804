/*
 * Brings matches to their end, by play or by setting the result directly, and checks what the end
 * screen shows and pays. Gold starts at zero in most tests, so a balance can be compared with a
 * sum worked out by hand. The second theme is the countdown to the next match: it has to stop
 * while the player looks at an open window and go on when that window closes. The configuration
 * and stored progress are global, so each test sets what it depends on before the result appears.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/screens/UIManager.h"
#include "engine/widgets/Button.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"
#include "support/Adverts.h"
#include "support/Lobby.h"
#include "support/MeetingTest.h"
#include "ui/end/EndUI.h"

namespace {

/// The served gold table pays 30 or 20 for playing, 50 or 10 for the result, 10 a task, 15 a kill, 5 a sabotage and 20
/// for a duck voted out.
class EndScreenTest : public MeetingTest {
protected:
    static ConfigDyncmicClient& Config() { return ConfigDyncmicClient::ins; }
    static int Cards(std::string_view name) { return std::ssize(engine::Scenes::FindAll(name)); }

    /// With no gold, and no window in the queue.
    void Play(const MatchPlan& plan) {
        EnterMatch(plan);
        LocalDB::SetGold(0);
        Config().PassOpen = Config().ItemOpen = false;
        // The first daily goal is within reach and the other four are not, so their rewards do not
        // get in the way.
        Config().DailyMissionNumber = "1,99,99,99,99";
        Config().EndUIList = "";
    }

    /// As if the server had sent this result.
    void End(GameResult result, int64_t winner = 0) {
        XGlobal::Instance->gameResult = static_cast<int>(result);
        XGlobal::Instance->gameWinId = winner;
        BattleServer::ins->ShowResult();
        // Gives the end screen time to appear and settle before a test reads it.
        driver.Run(3.5);
    }

    /// Winners stand close and overlap, but their name plates do not, and the group stands in the podium's middle.
    static void ExpectWinnersOnThePodium() {
        const auto bounds = [](const engine::SceneObject& card, std::string_view part) {
            return card.FindChild(part)->Get<engine::UiRect>()->ScreenBounds();
        };
        // The limits start at opposite extremes, so the first card sets both.
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        std::vector<engine::Rect> plates;
        for (const auto& card : engine::Scenes::FindAll("Winner")) {
            const engine::Rect plate = bounds(*card, "Plate");
            // Each plate is compared with those before it, which covers every pair once.
            for (const engine::Rect& other : plates) EXPECT_FALSE(plate.Overlaps(other)) << "two plates overlap";
            plates.push_back(plate);
            left = std::min(left, bounds(*card, "Avatar").Centre().x);
            right = std::max(right, bounds(*card, "Avatar").Centre().x);
        }
        EXPECT_NEAR((left + right) / 2, BoundsOf("Stage/Podium").Centre().x, 1);
    }

    // The button's label carries the count, so a label that changes means the countdown is
    // running. The wait of 1.2 seconds is sure to cross a whole second. It also uses up that much
    // of the count, so many calls in one test need a long enough countdown.
    void ExpectCounting(bool counting) {
        const std::string before = Driver::TextOf("BtnAgain");
        driver.Run(1.2);
        EXPECT_EQ(Driver::TextOf("BtnAgain") != before, counting);
    }
};

TEST_F(EndScreenTest, AWinIsPaidOnceAndTheCountdownStartsTheNextMatch) {
    Play({.deal = "Sheriff,Duck,Duck"});
    // Three tasks at 10 make the 30 in the sum below. The sheriff's two kills at 15 would come to
    // 30 as well, and the sum has room for just one of the two.
    Game().goldBonusItems.Mission = 3;
    // One ousted duck is noted under the player's account and one under a stranger's. The sum
    // below holds a single 20, so the stranger's vote must pay nothing.
    Game().voteOustGhostActor = {{0, static_cast<int>(Me()->AccountId())}, {1, 12345}};
    for (const int duck : {1, 2}) {
        BringBot(duck);
        WaitUntil("the kill button", [] { return CanPress("BtnKIll"); });
        driver.Click("BtnKIll");
        driver.Run(1);
    }
    driver.Wait("BtnAgain", 10);
    // Showing the screen a second time must not pay a second time: the balance stays at 120.
    UIManager::Instance->ShowUI(UiType::Popup, "EndUI");
    driver.Run(0.5);
    Snapshot("end-geese");
    EXPECT_EQ(Driver::TextOf("Headline"), "鹅 胜利") << "the same in every language";
    EXPECT_EQ(LocalDB::GetGold(), 20 + 50 + 30 + 20);
    EXPECT_EQ(Driver::TextOf("Total/Sum"), "120");
    EXPECT_EQ(Cards("Winner") + Cards("Loser"), 10);
    ExpectWinnersOnThePodium();
    EXPECT_EQ(LocalDB::getTaskNum(1), 1);
    EXPECT_EQ(LocalDB::getTaskNum(2), 3);

    WaitForScene("GameLogin", Config().EndUICount);
    WaitUntil("the next room", [] { return Me() && Player().canMove; });
    WaitForPlay();
    EXPECT_FALSE(IsShown("EndUI"));
    End(GameResult::DucksWon);
    // The second match adds 20 for playing and 10 for a defeat to the 120 kept from the first,
    // which makes 150.
    EXPECT_EQ(LocalDB::GetGold(), 120 + 20 + 10);
    EXPECT_TRUE(Driver::TextOf("Consolation").ends_with("10"));
    EXPECT_EQ(LocalDB::GetGameRounds(), 2);

    driver.Click("BtnLobby");
    WaitForScene("GameLogin", 1);
    // Ten seconds in the lobby show that leaving by this button has ended the countdown, which
    // would otherwise start a match.
    driver.Run(10);
    EXPECT_EQ(engine::Scenes::CurrentName(), "GameLogin");
}

// Two matches that the countdown starts one after the other, nobody looking at either end screen, then a new start of
// the game: the coins are what both end screens showed.
TEST_F(EndScreenTest, TwoMatchesThroughPlayAgainStayPaidAcrossARestart) {
    Play({.deal = "NoOccupation"});
    int shown = 0;
    for (const GameResult result : {GameResult::CrewWon, GameResult::DucksWon}) {
        End(result);
        // Adds up what the screens say instead of using fixed sums, so the test checks that the
        // balance agrees with the display whatever the amounts are.
        shown += std::stoi(Driver::TextOf("Total/Sum"));
        EXPECT_EQ(LocalDB::GetGold(), shown);
        WaitForScene("GameLogin", Config().EndUICount + 1);
        WaitUntil("the next room", [] { return Me() && Player().canMove; });
        WaitForPlay();
    }
    // With nothing paid, the comparisons after the restart would hold without proving anything.
    ASSERT_GT(shown, 0);
    EXPECT_EQ(LocalDB::GetGameRounds(), 2);

    // The running game has to be gone before the new one starts, so that the balance is read from
    // what was stored.
    client.reset();
    Launch();
    Lobby::Arrive(driver);
    EXPECT_EQ(LocalDB::GetGold(), shown);
    EXPECT_EQ(Driver::TextOf("TopBar/Gold"), std::to_string(shown));
}

TEST_F(EndScreenTest, ADucksGoldIsDoubledOnlyByAWholeVideo) {
    Play({.deal = "Duck,Assassin"});
    Game().goldBonusItems = {.Mission = 1, .Kill = 2, .UrgentTask = 1};
    // Nobody repairs this sabotage, so the ducks win when its time runs out. The wait allows five
    // seconds more than that.
    BotSends(1, Packet(BrocastType::SyncSabotage).Write(MissionType::FixResetEnginePower));
    driver.Wait("BtnAgain", MatchRules::kEmergencyTime + 5);
    driver.Run(0.5);
    Snapshot("end-ducks");
    EXPECT_EQ(Cards("Winner"), 2);
    ExpectWinnersOnThePodium();
    // That is 30 for playing, 50 for the win, two kills at 15 and one sabotage at 5, which makes
    // 115. The one task set above adds nothing for a duck.
    EXPECT_EQ(LocalDB::GetGold(), 30 + 50 + 30 + 5);

    driver.Click("BTN_GoldDouble");
    Adverts::CloseEarly(driver);
    EXPECT_EQ(LocalDB::GetGold(), 115);
    ExpectCounting(true);

    driver.Run(1);
    driver.Click("BTN_GoldDouble");
    Adverts::WatchToTheEnd(driver);
    // The gold is doubled to 2 x 115 = 230 at once, but the countdown stays still until the player
    // collects.
    ExpectCounting(false);
    Snapshot("end-doubled");
    EXPECT_EQ(LocalDB::GetGold(), 230);
    driver.Click("BtnCollect");
    EXPECT_FALSE(IsShown("BTN_GoldDouble"));
    ExpectCounting(true);
}

TEST_F(EndScreenTest, ANeutralWinsAloneAndEarnsNothing) {
    Play({.deal = "GoofyBird"});
    BotCallsMeeting(1);
    WaitForVote();
    Vote(kSkip);
    // All nine bots vote for seat 0, and being voted out is how this role wins.
    BotsVote({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    driver.Wait("BtnAgain");
    driver.Run(0.5);
    Snapshot("end-neutral");
    EXPECT_EQ(Driver::TextOf("Headline"), "呆呆鸟 胜利");
    EXPECT_EQ(Cards("Winner"), 1);
    EXPECT_EQ(Cards("Loser"), 9);
    EXPECT_EQ(LocalDB::GetGold(), 0);
    EXPECT_FALSE(CanPress("BTN_GoldDouble")) << "a video for nothing";
    EXPECT_EQ(LocalDB::getTaskNum(3), 1);
}

TEST_F(EndScreenTest, ASeekerReadsItsOwnLine) {
    Play({.deal = "Searcher", .mode = GameMode::Rariredo});
    // Set beforehand, so that the last check shows the end of the match clearing it.
    LocalDB::SetSkillTrail(true);
    End(GameResult::HidersWon);
    Snapshot("end-seeker");
    EXPECT_TRUE(engine::Scenes::FindOfType<EndUI>()->rariredoResultTxt[3]->IsActive());
    EXPECT_EQ(Cards("rariredo_End"), 1);
    // This mode pays 25 for playing, not 30 or 20, with the usual 10 for a defeat.
    EXPECT_EQ(LocalDB::GetGold(), 25 + 10);
    EXPECT_FALSE(LocalDB::GetSkillTrail());
}

TEST_F(EndScreenTest, TheQueueRunsFromTheVideoThroughItsWindowsToTheCoupons) {
    Play({.deal = "NoOccupation"});
    Config().EndGameAD = 3;
    // The first name matches no window and must be passed over without stopping the queue.
    Config().EndUIList = "NoSuchWindow,PetTry";
    Config().EndUIListProbability = "100";
    // Four of the first five goals are met and the 9 is not. The two zeros at the end would be met
    // by anyone, so settling them too would raise the count above 4.
    Config().DailyMissionNumber = "1,1,2,1,9,0,0";
    Game().goldBonusItems.Mission = 2;
    const int coupons = LocalDB::GetCouponNum();
    End(GameResult::CrewWon);
    EXPECT_EQ(LocalDB::getTaskNum(10), 4) << "the log-in and three more; goals past the fifth are not settled";
    EXPECT_EQ(LocalDB::GetCouponNum(), coupons + 30);

    Adverts::WatchToTheEnd(driver);
    // The 90 is 20 for playing, 50 for the win and two tasks at 10; the video's own gold comes on
    // top.
    EXPECT_EQ(LocalDB::GetGold(), 90 + Config().EndGameADGold);
    driver.Run(0.4);
    driver.Click("BtnCollect");
    driver.Run(0.4);
    Snapshot("end-pet-trial");
    driver.Click(driver.Wait("PetTry", 1)->FindChild("Panel/Close"));
    driver.Wait("ReceivePanel", 1);
    // The coupon panel is open, and the count waits until it has been closed.
    ExpectCounting(false);
    UIManager::Instance->OnBack();
    ExpectCounting(true);
}

TEST_F(EndScreenTest, TheCountdownWaitsForAnOpenPassAndForTheSuits) {
    Play({.deal = "NoOccupation"});
    Config().PassOpen = true;
    End(GameResult::CrewWon);
    Snapshot("end-pass-folded");
    EXPECT_FALSE(IsShown("GataPass/Panel")) << "it would hide the result";
    ExpectCounting(true); // A folded window holds nobody's eye.
    driver.Click("BtnSuit");
    driver.Run(0.4);
    ExpectCounting(false);
    driver.Click("Suit/Panel/Close");
    ExpectCounting(true);

    driver.Click("GataPass/Teaser/Unfold");
    ExpectCounting(false);
    Snapshot("end-pass");
    driver.Click("GataPass/Panel/Close");
    ExpectCounting(true);

    // The suits are opened a second time to show that the pass window has left the countdown able
    // to stop and go on again.
    driver.Click("BtnSuit");
    ExpectCounting(false);
    driver.Click("Suit/Panel/Close");
    ExpectCounting(true);
    driver.Click("BtnAgain");
    WaitForScene("GameLogin", 1);
    WaitUntil("the next room", [] { return Me() && Player().canMove; });
}

TEST_F(EndScreenTest, FoldedWindowsArePassedOverByTheirCrosses) {
    Play({.deal = "NoOccupation"});
    Config().PassOpen = true;
    Config().EndUIList = "PetEvent";
    Config().EndUIListProbability = "100";
    End(GameResult::CrewWon);
    // The order matters: the queued window comes first and the pass after it, and the count runs
    // on beside both.
    for (const std::string window : {"PetEvent", "GataPass"}) {
        ExpectCounting(true);
        driver.Click(window + "/Teaser/Close");
    }
    ExpectCounting(true);
    EXPECT_TRUE(UIManager::Instance->GetStack(UiType::Screen)->empty());
}

// With the windows that the served configuration queues, folded in the corner and never opened.
TEST_F(EndScreenTest, APlayerLeftAloneGoesBackToTheLobbyWhenTheCountEnds) {
    // Enters without Play, which would close the pass and empty the queue.
    EnterMatch({.deal = "NoOccupation"});
    Config().EndUIList = "PetEvent";
    Config().EndUIListProbability = "100";
    End(GameResult::CrewWon);
    const int count = Config().EndUICount;
    ASSERT_GT(count, 0);
    // Two seconds short of the full count the match scene must still be there. The change is then
    // due within four more.
    driver.Run(count - 2);
    EXPECT_EQ(engine::Scenes::CurrentName(), "SampleScene");
    WaitForScene("GameLogin", 4);
}

TEST_F(EndScreenTest, BrokenTablesAndAnUnknownWinnerDoNotStopIt) {
    Play({.deal = "NoOccupation"});
    XGlobal::Instance->goldBonus.clear();
    XGlobal::Instance->weekendDataBases.clear();
    LocalDB::UpdateSelectEquip("NoSuchHat", EquipType::Hat);
    Config().DailyMissionNumber = "0,0,0,0,0";
    Config().EndUIList = "PetEvent";
    Config().EndUIListProbability = Config().PetRecommend = Config().CouponStartTime = "";
    Config().EndGameAD = 3;
    Config().EnableADReward = false;
    // The winner's id belongs to nobody in the match, so all ten players must appear as losers.
    End(GameResult::NeutralWon, 424242);
    EXPECT_EQ(Cards("Loser"), 10);
    ExpectCounting(true);
}

} // namespace
