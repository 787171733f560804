/*
 * Plays whole meetings on a client against staged bots: a reported body or a bot's call opens one,
 * ballots go in, and the checks read the rows, the verdict and the end screen. Seats count from 0,
 * the local player, and the deal string hands out roles in that order. The fixture adds chat,
 * counting and a ready-made last ejection to what MeetingTest supplies. Steps follow the screens:
 * a test waits for the vote before casting, and for the verdict or the adjournment before checking
 * what comes after.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/screens/UIManager.h"
#include "engine/render/SpriteRenderer.h"
#include "match/kill/Deadbody.h"
#include "match/meeting/Discuss.h"
#include "net/battle/BattleServer.h"
#include "protocol/Match.pb.h"
#include "support/MeetingTest.h"
#include "support/StagedEvents.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class MeetingPlayTest : public MeetingTest {
protected:
    static int Count(std::string_view path) { return static_cast<int>(Scenes::FindAll(path).size()); }

    void BotSays(int seat, const std::string& text) {
        BotSends(seat, Packet(BrocastType::SyncChat).Write(Bot(seat)->AccountId()).Write(text));
    }

    /// With two ducks dealt: the first is voted out in one meeting, and everyone votes the second out in the next.
    void VoteOutTheLastDuck() {
        EnterMatch({.deal = "Sheriff,Duck,Duck"});
        BotCallsMeeting(3);
        AllVote(1);
        BotCallsMeeting(4);
        WaitForVote();
        Vote(2);
        // Seats 0 and 3 to 7 make six votes against three skips from 2, 8 and 9. The helper
        // returns with the ballots in and leaves the verdict for the caller to wait for.
        BotsVote({3, 4, 5, 6, 7}, 2);
        OtherBotsSkip();
    }

    static Packet CrewWonResult() {
        auto result = Packet(BrocastType::SyncGameResult).Write(GameResult::CrewWon).Write(GameEndReason::DucksGone);
        result.Write(int64_t{0});
        return result;
    }
};

TEST_F(MeetingPlayTest, AReportedBodyLeadsThroughChatAndVoteToTheDucksEjection) {
    EnterMatch({.deal = "Psychic,Duck,Duck"});
    // Markup in a name must come out as plain text; the verdict check further down looks for it
    // from b> onwards and leaves the character before that open.
    Bot(1)->SetName("<b>Al");
    BotKills(1, *Bot(9));
    WalkTo(Bot(9)->Feet());
    Snapshot("body");
    driver.Click("BtnReport");
    driver.Wait("Discuss_new", 3);
    EXPECT_TRUE(Bot(9)->deadbody->reportOver);
    EXPECT_TRUE(IsShown(RowOf(0) + "/Reporter"));
    EXPECT_TRUE(IsShown(RowOf(9) + "/Killed"));
    EXPECT_THAT(Driver::TextOf(RowOf(0)), HasSubstr("-Psychic"));
    EXPECT_FALSE(CanClick(RowOf(1) + "/Card")) << "before the vote";

    // Seat 9 is dead and the local player alive, so this must raise no badge, while the next line,
    // from living seat 3, must.
    BotSays(9, "from beyond");
    EXPECT_FALSE(IsShown("IMG_NEW"));
    BotSays(3, "<i>hm</i>");
    EXPECT_TRUE(IsShown("IMG_NEW"));
    driver.Click("Discuss_panel/BtnChat");
    driver.Click("ChatInput");
    driver.Type(std::string(45, 'x'));
    EXPECT_EQ(Driver::TextOf("WordLimit"), "30/30");
    driver.Click("BtnSend");
    driver.Click("BtnSend");
    EXPECT_EQ(Count("MyLine"), 1);
    EXPECT_EQ(Driver::TextOf("MyLine/Words/Bubble"), std::string(30, 'x'));
    EXPECT_EQ(Driver::TextOf("OtherLine/Words/Bubble"), "<i>hm</i>");
    EXPECT_EQ(Count("OtherLine"), 1) << "the living do not hear the dead";

    WaitForVote();
    EXPECT_FALSE(CanClick(RowOf(9) + "/Card"));
    // The card toggles: the first press opens the choice, the second closes it and the third opens
    // it again, which the overlap check after the loop relies on.
    for (const bool offered : {true, false, true}) {
        driver.Click(RowOf(5) + "/Card");
        EXPECT_EQ(IsShown("VoteConfirm"), offered);
    }
    for (const char* part : {"/Name", "/BtnMute"}) {
        EXPECT_FALSE(BoundsOf("VoteConfirm").Overlaps(BoundsOf(RowOf(5) + part))) << "the choice covers " << part;
    }
    Vote(1);
    EXPECT_TRUE(IsShown(RowOf(0) + "/Voted"));
    EXPECT_FALSE(CanClick(RowOf(2) + "/Card")) << "one vote each";
    // The five marks for seat 1 come from seats 0 and 2 to 5, the four skips from 1, 6, 7 and 8;
    // seat 9 is dead and casts none.
    BotsVote({2, 3, 4, 5}, 1);
    OtherBotsSkip();
    EXPECT_EQ(Meeting().curState, DiscussState::VoteResult);
    EXPECT_EQ(Count(RowOf(1) + "/Votes/VoteMark"), 5);
    EXPECT_EQ(Count("SkipVotes/VoteMark"), 4);
    driver.Run(1.2);
    Snapshot("meeting-votes");

    // Two texts are read as one with nothing between them, hence duckDucks. Two ducks were dealt
    // and one goes, leaving 1.
    EXPECT_THAT(WaitForVerdict(), HasSubstr("b>Al was a duckDucks: 1 left at large!"));
    Snapshot("ejection");
    EXPECT_TRUE(Bot(1)->isDead);
    EXPECT_TRUE(Bot(1)->deadbody->reportOver);
    // Of the five who voted for seat 1, seat 2 is a duck itself, so 0, 3, 4 and 5 are left.
    EXPECT_EQ(Game().voteOustGhostActor.size(), 4u) << "the other duck's vote earns nothing";

    WaitForAdjournment();
    const Vec2 seat = Me()->Position();
    Walk({0, -1}, 0.2);
    EXPECT_NE(Me()->Position(), seat);
}

TEST_F(MeetingPlayTest, TheDiscussionCountdownFirstShowsHalfASecondIn) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    BotCallsMeeting(1);
    EXPECT_EQ(Driver::TextOf("Countdown"), "");
    driver.Run(0.6);
    EXPECT_THAT(Driver::TextOf("Countdown"), HasSubstr("14"));
    Snapshot("meeting_first_count");
}

TEST_F(MeetingPlayTest, AResultOfNobodyThatCameDuringAMeetingOpensNoEndScreen) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    BotCallsMeeting(1);
    // All three fields are zero, which counts as no outcome. The meeting then runs on to its end,
    // where a kept result could have opened the screen.
    Deliver(0, Packet(BrocastType::SyncGameResult).Write(uint8_t{0}).Write(uint8_t{0}).Write(int64_t{0}));
    AllVote(kSkip);
    EXPECT_FALSE(IsShown("EndUI"));
}

TEST_F(MeetingPlayTest, ATieSkipsOrSilenceEjectNobodyAndEachMeetingStartsAfresh) {
    EnterMatch({.deal = "NoOccupation,Duck,Duck", .map = "planet"});
    // First ballot: 0, 2, 3, 4 and 5 against seat 1, the other five against seat 2, a 5 to 5 tie.
    // Second: 1 to 5 against seat 6, equalled by five skips from 0 and 6 to 9. Third: nobody votes
    // and the time runs out. As none of them ejects, all ten seats are still there for the next.
    const std::function<void()> ballots[] = {
        [&] { Vote(1), BotsVote({2, 3, 4, 5}, 1), BotsVote({1, 6, 7, 8, 9}, 2); },
        [&] { Vote(kSkip), BotsVote({1, 2, 3, 4, 5}, 6), OtherBotsSkip(); },
        [] {},
    };
    for (int caller = 1; const auto& cast : ballots) {
        BotCallsMeeting(caller++);
        EXPECT_EQ(Count("VoteMark") + Count("Voted"), 0);
        EXPECT_EQ(Count("Reporter"), 1);
        WaitForVote();
        cast();
        EXPECT_EQ(WaitForVerdict(), "Nobody was voted outDucks: 2 still at large");
        EXPECT_FALSE(IsShown("Mask/Player"));
        WaitForAdjournment();
    }
    EXPECT_TRUE(std::ranges::none_of(Game().allActors, [](const auto& actor) { return actor->isDead; }));
}

TEST_F(MeetingPlayTest, AVictimSeesTheCutSceneAndThenAttendsAsAGhost) {
    EnterMatch({.deal = "NoOccupation,Duck,Duck"});
    BotKills(2, *Bot(9));
    BotKills(1, *Me());
    EXPECT_TRUE(IsShown("KillScene"));
    BotCallsMeeting(3);
    WaitUntil("the curtain", [] { return !IsShown("KillScene"); }, 1.5);

    BotSays(9, "boo");
    driver.Click("Discuss_panel/BtnChat");
    EXPECT_THAT(Driver::TextOf("DiscussChat"), HasSubstr("boo"));
    WaitForVote();
    Snapshot("ghost_meeting");
    EXPECT_TRUE(IsShown("YouAreOut"));
    EXPECT_FALSE(CanClick("BtnSkip"));
    EXPECT_FALSE(CanClick(RowOf(1) + "/Card"));
}

TEST_F(MeetingPlayTest, AnEjectedPlayerWhoIsDeadAlreadyDoesNotDieAgain) {
    EnterMatch({.deal = "NoOccupation,Assassin,Duck,Sheriff"});
    BotCallsMeeting(2);
    WaitForVote();
    // Five ballots lie against seat 1 before it dies, and they still count: only 0, 7, 8 and 9 are
    // left to skip, so it is ejected by 5 to 4.
    BotsVote({2, 3, 4, 5, 6}, 1);
    driver.Click(RowOf(1) + "/Card");
    // The local player has no occupation, so the guess of Sheriff is wrong and costs seat 1, the
    // assassin, its life. The choice opened on its card has to close with it.
    BotSends(1,
             Packet(BrocastType::SyncAssassinKill).Write(EnumType::OccupationType::Sheriff).Write(Me()->AccountId()));
    EXPECT_TRUE(IsShown(RowOf(1) + "/Killed"));
    EXPECT_FALSE(IsShown("VoteConfirm"));

    // Held from before the ejection: a second death that made a new body would fail the comparison
    // at the end.
    const Ref<Deadbody> body = Bot(1)->deadbody;
    Vote(kSkip);
    OtherBotsSkip();
    EXPECT_THAT(WaitForVerdict(), HasSubstr("was a duckDucks: 1 "));
    EXPECT_EQ(Bot(1)->deadbody, body);
}

/// Whether the result reaches the client before the ejection, rather than after it as this server sends it.
class ResultInAMeetingTest : public MeetingPlayTest, public testing::WithParamInterface<bool> {};

TEST_P(ResultInAMeetingTest, OpensTheEndScreenOnceAfterTheEjection) {
    VoteOutTheLastDuck();
    if (GetParam()) Deliver(0, CrewWonResult());
    EXPECT_THAT(WaitForVerdict(), HasSubstr("Ducks: 0 "));
    EXPECT_FALSE(IsShown("EndUI"));

    WaitForAdjournment();
    driver.Wait("EndUI", 1);
    driver.Run(2);
    const auto isEnd = [](const Ref<BaseUI>& popup) { return popup->Object().Name() == "EndUI"; };
    // Counts the popup stack, since IsShown could not tell one end screen from two.
    EXPECT_EQ(std::ranges::count_if(*UIManager::Instance->GetStack(UiType::Popup), isEnd), 1);
}

INSTANTIATE_TEST_SUITE_P(MeetingPlayTest, ResultInAMeetingTest, testing::Bool());

/// A client that is slow to close its vote still shows the ejection when the vote's end comes; the result may come
/// before that end or after it.
class VoteEndDuringTheEjectionTest : public MeetingPlayTest, public testing::WithParamInterface<bool> {};

TEST_P(VoteEndDuringTheEjectionTest, TheEndScreenWaitsForTheEjectionToClose) {
    VoteOutTheLastDuck();
    WaitForVerdict();
    const Packet result = CrewWonResult();
    const bool resultFirst = GetParam();
    // The parameter only swaps the result and the vote's end. Both arrive while the ejection is on
    // screen, and neither order may open the end screen over it.
    if (resultFirst) Deliver(0, result);
    Deliver(0, Packet(BrocastType::SyncVoteEnd));
    if (!resultFirst) Deliver(0, result);
    driver.Run(0.2);
    EXPECT_TRUE(IsShown("KickPlayer"));
    EXPECT_FALSE(IsShown("EndUI")) << "over the ejection";
    Snapshot("ejection_after_the_vote_end");

    driver.Wait("EndUI", MatchRules::kEjectionTime);
    EXPECT_FALSE(IsShown("KickPlayer"));
    driver.Run(1);
    Snapshot("end_after_the_ejection");
}

INSTANTIATE_TEST_SUITE_P(MeetingPlayTest, VoteEndDuringTheEjectionTest, testing::Bool());

TEST_F(MeetingPlayTest, ALeaverIsStruckOutAndNotWaitedFor) {
    EnterMatch({.deal = "NoOccupation,Duck,Duck"});
    BotCallsMeeting(3);
    WaitForVote();
    driver.Click(RowOf(9) + "/Card");
    MP2C_LeaveGame leaving;
    leaving.set_accountid(Bot(9)->AccountId());
    BattleServer::ins->Actor_LeaveGame(leaving);
    EXPECT_TRUE(IsShown(RowOf(9) + "/Killed"));
    EXPECT_FALSE(IsShown("VoteConfirm"));

    // Nine remain and eight have skipped, so the vote stays open for the local player alone. It
    // closes on that ninth ballot, without one from seat 9.
    BotsVote({1, 2, 3, 4, 5, 6, 7, 8}, kSkip);
    EXPECT_EQ(Meeting().curState, DiscussState::Vote);
    Vote(kSkip);
    EXPECT_EQ(Meeting().curState, DiscussState::VoteResult);
}

TEST_F(MeetingPlayTest, ABodyShowsOnlyInSight) {
    EnterMatch({.deal = "NoOccupation,Duck,Duck"});
    BotKills(1, *Bot(9));
    const Deadbody& body = *Bot(9)->deadbody;
    const Vec2 place = Bot(9)->Feet();
    PlaceMe(place + Vec2(0.3f, 0));
    EXPECT_TRUE(body.inPlayerView);
    const int layerInSight = body.renders[0]->Object().Layer();

    // Somewhere on a ring within the view distance, a wall is in the way.
    const float radius = Player().GetViewDistance() - 0.1f;
    bool hiddenByWall = false;
    for (float angle = 0; angle < 6.3f && !hiddenByWall; angle += 0.2f) {
        Me()->Object().SetPosition(body.Object().Position() + radius * Vec2(std::cos(angle), std::sin(angle)));
        // No frame is run between the moves, so sight is worked out by hand for each place.
        Bot(9)->deadbody->UpdateVisable();
        hiddenByWall = !body.inPlayerView;
    }
    EXPECT_TRUE(hiddenByWall);
    EXPECT_NE(body.renders[0]->Object().Layer(), layerInSight);
}

TEST_F(MeetingPlayTest, TheWaitingRoomHasAChatAndTheHintStopsAfterThreeMatches) {
    EnterWaitingRoom({.deal = "NoOccupation"});
    ConfigDyncmicClient::ins.EnableTestMode = true;
    // The count starts at three, so the match must show no hint and must leave it at 3.
    LocalDB::SetIsNewPlayerTipNum(0, 3);
    driver.Click("BtnChat");
    BotSays(4, "hello");
    EXPECT_THAT(Driver::TextOf("Discuss_Chat_New"), HasSubstr("hello"));
    driver.Click("ChatInput");
    driver.Type("oh shit, hello");
    driver.Click("BtnSend");
    EXPECT_EQ(Driver::TextOf("MyLine/Words/Bubble"), "oh ****, hello") << "typed words pass the word filter";
    driver.Click("Words/Report");
    driver.Run(0.3);
    driver.Click("Submit");
    EXPECT_FALSE(IsShown("UIReport"));

    WaitForPlay();
    EXPECT_FALSE(IsShown("Discuss_Chat_New"));
    EXPECT_FALSE(IsShown("UIPrompt"));
    EXPECT_FALSE(UIManager::Instance->GetTopUI());
    EXPECT_EQ(LocalDB::GetIsNewPlayerTipNum(0), 3);
}

} // namespace
