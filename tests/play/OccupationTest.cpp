/*
 * Sets up a situation for an occupation, acts it out and checks who dies, what is shown and who
 * wins. Deal puts the local player, seat 0 and first in the deal string, away from the others; a
 * test then brings a bot into reach, waits for the kill or skill button and presses it, and often
 * sends the bot off before the next. Because Use returns the seconds it waited, the same helpers
 * also measure cooldowns. Bots act by packets sent in their name, so the test has to keep their
 * waits itself.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerRecords.h"
#include "app/progress/LocalDB.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRect.h"
#include "match/kill/Deadbody.h"
#include "match/meeting/Discuss.h"
#include "match/pets/Pet.h"
#include "match/roles/RoleLook.h"
#include "match/roles/UIPlayerInfo.h"
#include "match/world/ArrowBehaviour.h"
#include "net/battle/BattleServer.h"
#include "net/battle/SyncablePlayer.h"
#include "server/match/Room.h"
#include "support/MeetingTest.h"
#include "tasks/framework/MissionCell.h"

using namespace engine;
using EnumType::OccupationType;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kKill = "BtnKIll";
constexpr const char* kSkill = "BtnSkill";

/// Each occupation's rule, played through the real controls against staged bots.
class OccupationTest : public MeetingTest {
protected:
    /// The local player stands apart from the others, so that only whom a test brings is in range.
    void Deal(const std::string& roles) {
        EnterMatch({.deal = roles});
        // Read before the move: Dismiss sends bots back to this spot, out of reach. Taken
        // afterwards, it would bring them to the player's feet.
        table_ = Me()->Feet();
        PlaceMe(PlaceOf("station", "mission", 3));
    }

    void Dismiss(int seat) { PlaceBot(seat, table_); }
    static UIPlayerInfo& Panel() { return *Scenes::FindOfType<UIPlayerInfo>(); }
    static int SeatOf(const Ref<Actor>& actor) { return actor->sync->info->RoomIndex; }

    /// As soon as the button allows; answers the seconds that this took.
    double Use(const char* button) {
        const double start = ServerState().now;
        // The limit has to exceed the longest wait that a test expects, the serial killer's 29 s
        // give or take 1.
        WaitUntil(button, [&] { return CanClick(button); }, 35);
        // Stops before the click, so the 0.3 s run below is in no measurement: a 3 s delay after
        // one use reads as 2.7 in the next.
        const double waited = ServerState().now - start;
        driver.Click(button);
        driver.Run(0.3);
        return waited;
    }

    double UseOn(const char* button, int seat) {
        BringBot(seat);
        return Use(button);
    }

    /// Leaves the victim's body at the local player's feet.
    void StageBody(int killer, int victim) {
        BringBot(victim);
        BotKills(killer, *Bot(victim));
        Dismiss(killer);
    }

    void ExpectWin(GameEndReason reason) {
        // Above zero means decided; tests see a negative value before that. The 65 s leave room
        // for the Zavodar's countdown, which reads 59 s soon after it starts.
        WaitUntil("the result", [] { return XGlobal::Instance->gameResult > 0; }, 65);
        EXPECT_EQ(XGlobal::Instance->gameReason, static_cast<int>(reason));
        EXPECT_EQ(XGlobal::Instance->gameWinId, Me()->AccountId());
    }

    // Needs an open vote, since the card is pressed first. An empty occupation presses BtnGuess
    // with nothing picked.
    void Guess(int seat, const std::string& occupation) {
        driver.Click(RowOf(seat) + "/Card");
        driver.Run(0.3);
        driver.Click("BtnAssassinate");
        driver.Run(0.3);
        if (!occupation.empty()) driver.Click("Guess" + occupation);
        driver.Click("BtnGuess");
        driver.Run(0.3);
    }

private:
    Vec2 table_;
};

TEST_F(OccupationTest, EveryOccupationHasItsBadgeRowAndCaption) {
    Deal("NoOccupation");
    EXPECT_TRUE(IsShown("GooseHint"));
    EXPECT_EQ(LocalDB::GetIsNewPlayerTipNum(0), 1);
    for (const auto& [occupation, name] : UIPlayerInfo::OccupationName) {
        Me()->OccupationType = occupation;
        Me()->type = SideOf(occupation);
        EXPECT_EQ(RoleLook::PanelOf(*Me()).Occupation, occupation) << name;
        EXPECT_TRUE(Resources::LoadSprite(RoleLook::BadgeOf(*Me()))) << name;
    }

    // A goose shows side and occupation, a neutral the occupation alone, and a duck without one
    // just its side; the last row expects only the side's name too.
    const std::tuple<ActorType, OccupationType, const char*> captions[] = {
        {ActorType::Killer, OccupationType::NoOccupation, "Duck"},
        {ActorType::Astronaut, OccupationType::Sheriff, "Goose-Sheriff"},
        {ActorType::Neutral, OccupationType::Zavodar, "Pelican"},
        {ActorType::Astronaut, OccupationType{77}, "Goose"},
    };
    for (const auto& [side, occupation, caption] : captions) {
        Me()->type = side;
        Me()->OccupationType = occupation;
        // The fields were written directly, so the panel has to be set up again to show them.
        Panel().Init();
        EXPECT_EQ(Driver::TextOf("RoleName"), caption);
    }
}

TEST_F(OccupationTest, AHiderIsRevealedAsOneAndHidingStartsAfterwards) {
    EnterWaitingRoom({.deal = "Disguiser", .mode = GameMode::Rariredo});
    driver.Wait("CampPanel");
    EXPECT_EQ(Driver::TextOf("CampName"), "Hider");
    EXPECT_EQ(XGlobal::timeLine, TimeLine::None);
    driver.Run(3.1);
    EXPECT_EQ(XGlobal::timeLine, TimeLine::Hide);
    EXPECT_FALSE(IsShown("UIPrompt"));
}

TEST_F(OccupationTest, DucksTakeAnImitateForOneOfThemAndMayKillIt) {
    EnterWaitingRoom({.deal = "Duck,Duck,Imitate"});
    driver.Wait("CampPanel");
    // Two ducks and the Imitate at seat 2 make the three cards, so the ducks are shown it as one
    // of them.
    EXPECT_EQ(Scenes::FindAll("PlayerContent/Card").size(), 3u);
    WaitForPlay();

    BotCallsMeeting(5);
    const auto colorOf = [](int seat) { return Driver::FindShown(RowOf(seat) + "/Name")->Get<Label>()->GetColor(); };
    EXPECT_EQ(colorOf(2), RoleLook::kDuckName);
    EXPECT_EQ(colorOf(3), Color::White);
    AllVote(kSkip);

    // This test enters without Deal, so the player has to be set apart here, and table_ is not
    // recorded for Dismiss.
    PlaceMe(PlaceOf("station", "mission", 3));
    UseOn(kKill, 2);
    EXPECT_TRUE(Bot(2)->isDead);
}

TEST_F(OccupationTest, ThePsychicCountsTheDeadAndEveryGooseHearsOfTheStar) {
    Deal("Psychic,Duck,Duck,Star");
    EXPECT_FALSE(CanClick(kSkill));
    BotKills(1, *Bot(3));
    EXPECT_THAT(Driver::TextOf("RoleTip"), HasSubstr("Star"));
    driver.Run(2);
    Use(kSkill);
    driver.Run(2);
    Snapshot("psychic");
    EXPECT_THAT(Driver::TextOf("RoleTip"), HasSubstr("Dead: 1\nAlive: 9"));
    for (const char* neighbour : {"SideHint", "TaskList/Lines", "UIPlayerInfo/Caption"})
        EXPECT_FALSE(BoundsOf("RoleTip").Overlaps(BoundsOf(neighbour))) << "the count lies under " << neighbour;
    // The wait is 10 s from use to use: 0.3 inside Use, 2 run above and 7.7 left.
    EXPECT_NEAR(Use(kSkill), 7.7, 0.2);
}

TEST_F(OccupationTest, JusticeKillsAnyoneOnce) {
    Deal("Justice,Duck,Duck");
    UseOn(kKill, 5);
    EXPECT_TRUE(Bot(5)->isDead);
    EXPECT_FALSE(IsShown(kKill));
}

TEST_F(OccupationTest, TheSheriffKillsADuckAndDiesForAGoose) {
    Deal("Sheriff,Duck,Duck,Star");
    UseOn(kKill, 1);
    EXPECT_TRUE(Bot(1)->isDead);
    UseOn(kKill, 3);
    // Seat 3 is the Star, a goose: the strike spares it and kills the sheriff instead.
    EXPECT_FALSE(Bot(3)->isDead);
    EXPECT_TRUE(Me()->isDead);
}

TEST_F(OccupationTest, WhoeverKillsTheDoradoReportsItEvenFromArmsLength) {
    Deal("Duck,Duck,Dorado");
    PlaceBot(2, Me()->Feet() + Vec2(-1.9f, 0));
    Use(kKill);
    // Nobody presses BtnReport: the kill alone opens the meeting, as a body report rather than an
    // emergency call.
    driver.Wait("Discuss_new", 3);
    EXPECT_TRUE(Me()->isReporter);
    EXPECT_TRUE(Bot(2)->deadbody->reportOver);
    EXPECT_FALSE(Game().emgrgencyRrportOver);
}

TEST_F(OccupationTest, TheDetectiveTellsWhoHasKilled) {
    Deal("Detective,Duck,Duck");
    BotKills(1, *Bot(9));
    UseOn(kSkill, 2);
    // Seat 2 steps aside so that the next use takes seat 1. Both are ducks, but only seat 1 has
    // killed, so the skill answers for deeds and not for sides.
    PlaceBot(2, Me()->Feet() + Vec2(-1.5f, 0));
    UseOn(kSkill, 1);
    Snapshot("detective");
    EXPECT_EQ(Bot(1)->ActorData.IsDetective, ActorView::TipsType::Kill);
    EXPECT_EQ(Bot(2)->ActorData.IsDetective, ActorView::TipsType::NoKill);
}

TEST_F(OccupationTest, TheExequyLearnsTheOccupationOfABody) {
    Deal("Exequy,Duck,Duck,Sheriff,Psychic");
    StageBody(1, 3);
    Use(kSkill);
    driver.Click("BtnReport");
    driver.Wait("Discuss_new", 3);
    EXPECT_THAT(Driver::TextOf(RowOf(3)), HasSubstr("-Sheriff"));
    // Seat 4 was never examined, so its row must not name an occupation as that of seat 3 does.
    EXPECT_THAT(Driver::TextOf(RowOf(4)), Not(HasSubstr("Psychic")));
}

TEST_F(OccupationTest, TheEatBirdDuckEatsOneBodyThatHasLainAWhile) {
    Deal("EatBirdDuck,Duck");
    UseOn(kKill, 5);
    Snapshot("duck_skill");
    // The 0.3 s inside Use and these 2.7 make the 3 s that the body has to lie.
    EXPECT_NEAR(Use(kSkill), 2.7, 0.2);
    EXPECT_TRUE(Bot(5)->deadbody->reportOver);
    EXPECT_FALSE(IsShown(kSkill));
}

TEST_F(OccupationTest, TheMuteSilencesOnePlayerBetweenTwoVotes) {
    Deal("Mute,Duck");
    driver.Wait("WalkHint");
    driver.Run(1); // Popped in.
    const float hintEnd = Driver::FindShown("WalkHint")->Get<UiRect>()->ScreenBounds().max.x;
    EXPECT_LT(hintEnd, Driver::FindShown(kSkill)->Get<UiRect>()->ScreenBounds().min.x) << "the coach keeps clear";
    UseOn(kSkill, 5);
    EXPECT_TRUE(Bot(5)->ActorData.IsMute);
    EXPECT_FALSE(IsShown(kSkill));

    BotCallsMeeting(2);
    AllVote(kSkip);
    // The meeting gives the skill back, but the button can be pressed only some 10 s later.
    EXPECT_NEAR(Use(kSkill), 10, 0.3);
    EXPECT_TRUE(ServerState().Find(Me()->AccountId())->usedThisRound);
}

TEST_F(OccupationTest, AKillersVictimIsUnseenByGeeseWhoStumbleOverIt) {
    Deal("NoOccupation,Killer,Mute");
    ConfigDyncmicClient::ins.ChatType = 1;
    BringBot(2);
    const auto& mute = *ServerState().Find(Bot(2)->AccountId());
    // The bot sends its packet without a button, so the test itself waits for the server's ready
    // time.
    WaitUntil("the Mute's button", [&] { return ServerState().now >= mute.skillReadyAt; });
    BotSends(2, Packet(BrocastType::SyncMute).Write(Me()->AccountId()));
    BotKills(1, *Bot(9));
    EXPECT_FALSE(Bot(9)->deadbody->renders[0]->IsEnabled());

    // Standing on the unseen body is enough to report it; no button is pressed.
    PlaceMe(Bot(9)->Feet());
    driver.Wait("Discuss_new", 3);
    EXPECT_TRUE(Me()->isReporter);
    EXPECT_FALSE(CanClick("Discuss_panel/BtnMicrophone")) << "silenced by the Mute";
    EXPECT_FALSE(XGlobal::enableMicrophone());
}

TEST_F(OccupationTest, TheEspionageLearnsWhomItAloneVotedFor) {
    Deal("Espionage,Duck,Sheriff,Psychic");
    // The local player votes for the suspect, while seat 4 votes for 3 both times. So seat 2 gets
    // one vote in the first meeting and is learned; seat 3 gets two in the second and is not.
    // Eight skips in each keep both from being ejected.
    for (const int suspect : {2, 3}) {
        BotCallsMeeting(suspect);
        WaitForVote();
        Vote(suspect);
        BotsVote({4}, 3);
        OtherBotsSkip();
        WaitForAdjournment();
    }
    BotCallsMeeting(4);
    EXPECT_THAT(Driver::TextOf(RowOf(2)), HasSubstr("-Sheriff"));
    EXPECT_THAT(Driver::TextOf(RowOf(3)), Not(HasSubstr("Psychic")));
}

TEST_F(OccupationTest, TheAssassinGuessesOnceAMeetingAndTwiceAMatch) {
    Deal("Assassin,Duck,Dove,Detective,Sheriff,Sheriff");
    // Each hit uses up its meeting's guess, and the two together the match's, so the third meeting
    // offers only the vote.
    for (const int victim : {3, 4}) {
        BotCallsMeeting(victim);
        WaitForVote();
        Guess(victim, victim == 3 ? "Detective" : "Sheriff");
        EXPECT_TRUE(IsShown(RowOf(victim) + "/Killed"));
        driver.Click(RowOf(2) + "/Card");
        EXPECT_FALSE(IsShown("BtnAssassinate"));
        AllVote(kSkip);
    }
    BotCallsMeeting(5);
    WaitForVote();
    driver.Click(RowOf(2) + "/Card");
    EXPECT_TRUE(IsShown("BtnVoteConfirm"));
    EXPECT_FALSE(IsShown("BtnAssassinate"));
}

TEST_F(OccupationTest, AGuessCostsNothingWithoutAnEntryAndTheAssassinsLifeWhenWrong) {
    Deal("Assassin,Duck,Sheriff");
    BotCallsMeeting(3);
    WaitForVote();
    // With the others' occupations cleared there is no entry to pick, so the guess has to leave
    // the counter at 0.
    for (const auto& actor : Game().allActors) {
        if (actor != Me()) actor->OccupationType = OccupationType::NoOccupation;
    }
    Guess(1, "");
    EXPECT_EQ(Player().CurAssassinate, 0);

    // Gives the list an entry again. Sheriff is then wrong for seat 1, dealt a duck, and costs the
    // player's life.
    Bot(2)->OccupationType = OccupationType::Sheriff;
    Guess(1, "Sheriff");
    EXPECT_TRUE(Me()->isDead);
    EXPECT_FALSE(CanClick("BtnSkip"));
}

TEST_F(OccupationTest, TheThiefWearsStolenLooksForTwentySeconds) {
    Deal("Thief,Duck");
    Bot(5)->petIdx = 2;
    UseOn(kSkill, 5);
    Dismiss(5);
    Snapshot("thief");
    EXPECT_EQ(Me()->LabelText(), Me()->playerName);
    // The first use takes the looks, this one puts them on. After 0.3 + 19 s they are still worn;
    // one more second, 20.3 in all, is past the twenty.
    Use(kSkill);
    driver.Run(19);
    EXPECT_EQ(Me()->LabelText(), Bot(5)->playerName);
    EXPECT_TRUE(Me()->petData->Object().IsActive());
    driver.Run(1);
    EXPECT_FALSE(Me()->petData->Object().IsActive());
    EXPECT_EQ(Me()->LabelText(), Me()->playerName);
}

TEST_F(OccupationTest, TheSerialKillerIsQuickOnlyAfterItsTarget) {
    Deal("SerialKiller,Duck");
    const Ref<Actor> first = Panel().TargetActor;
    EXPECT_EQ(Panel().Arrow->target, first->Position());
    UseOn(kKill, SeatOf(first));

    const Ref<Actor> second = Panel().TargetActor;
    const auto bystander = *std::ranges::find_if(Game().allActors, [&](const Ref<Actor>& actor) {
        return actor != second && !actor->isDead && actor->type != ActorType::Killer;
    });
    // This wait follows the kill of a target and comes to about 10 s; the next follows a
    // bystander's and comes to about 30.
    EXPECT_NEAR(UseOn(kKill, SeatOf(bystander)), 9, 1);
    EXPECT_TRUE(bystander->isDead);
    EXPECT_NEAR(UseOn(kKill, SeatOf(second)), 29, 1);

    const Ref<Actor> third = Panel().TargetActor;
    BotKills(1, *third);
    driver.Run(0.5);
    EXPECT_EQ(Panel().TargetActor, third) << "a target that another takes stays the target";
    EXPECT_LT(glm::distance(Panel().Arrow->target, third->Position()), 0.1f);
    const auto anotherGoose = [] {
        return *std::ranges::find_if(Game().allActors, [](const Ref<Actor>& actor) {
            return !actor->isDead && actor->type != ActorType::Killer && !actor->hasLocalControl;
        });
    };
    // Each kill carries the killer a step on, towards the wall.
    PlaceMe(PlaceOf("station", "mission", 3));
    // This kill still runs on the wait earned by the second target, so only the one after it is
    // measured. The dead third target is not replaced, and the long wait applies.
    UseOn(kKill, SeatOf(anotherGoose()));
    PlaceMe(PlaceOf("station", "mission", 3));
    EXPECT_NEAR(UseOn(kKill, SeatOf(anotherGoose())), 29, 1) << "no later kill is the target's";
}

TEST_F(OccupationTest, TheGoofyBirdWinsByBeingEjected) {
    Deal("GoofyBird,Duck,Duck");
    BotCallsMeeting(1);
    AllVote(0);
    ExpectWin(GameEndReason::GoofyBirdEjected);
}

TEST_F(OccupationTest, TheDuelGoofyBirdEarnsAStrikeAtItsRivalAndThenWinsByEjection) {
    Deal("DuelGoofyBird,DuelGoofyBird,Duck,Duck");
    // Tasks are reported finished through BattleServer, at their places and without being played,
    // until the kill button appears. If they ran out first, the strike at the rival below would
    // fail.
    for (const auto& task : Game().GetActiveMissions()) {
        if (IsShown(kKill)) break;
        PlaceMe(PlaceOf("station", "mission", static_cast<int>(task->type)));
        BattleServer::ins->SendFinishTask(static_cast<int>(task->type));
        driver.Run(5);
    }
    EXPECT_EQ(Panel().TargetActor, Bot(1));
    BringBot(5);
    EXPECT_FALSE(CanClick(kKill));
    Dismiss(5);
    UseOn(kKill, 1);
    EXPECT_TRUE(Bot(1)->isDead);
    EXPECT_FALSE(Panel().Arrow->Object().IsActive());

    BotCallsMeeting(2);
    AllVote(0);
    ExpectWin(GameEndReason::DuelGoofyBirdEjected);
}

TEST_F(OccupationTest, TheDoveWinsByMarkingEveryoneWithinOneRound) {
    Deal("Dove,Duck,Duck");
    UseOn(kSkill, 1);
    BotCallsMeeting(1);
    // Ejecting seat 9 leaves 1 to 8 for the loop, and the meeting wipes the mark on seat 1, so
    // that one has to be marked again.
    AllVote(9);
    EXPECT_FALSE(Bot(1)->ActorData.IsDove);

    PlaceMe(PlaceOf("station", "mission", 3));
    for (int seat = 1; seat <= 8; ++seat) {
        EXPECT_LT(XGlobal::Instance->gameResult, 0);
        // The seat marked before has to leave, or two would stand in reach.
        if (seat > 1) Dismiss(seat - 1);
        UseOn(kSkill, seat);
    }
    ExpectWin(GameEndReason::DoveMarkedAll);
}

TEST_F(OccupationTest, TheZavodarSwallowsCannotVoteAndWinsByOutlastingItsCountdown) {
    Deal("Zavodar,Duck,Duck");
    UseOn(kSkill, 1);
    EXPECT_FALSE(Bot(1)->petData->petRender->IsEnabled()) << "its pet would give the deed away";
    BotCallsMeeting(2);
    WaitForVote();
    EXPECT_TRUE(IsShown(RowOf(1) + "/Killed")) << "the swallowed die at a meeting";
    driver.Click(RowOf(2) + "/Card");
    EXPECT_FALSE(IsShown("VoteConfirm"));
    AllVote(kSkip);

    PlaceMe(PlaceOf("station", "mission", 3));
    // Seat 1 died at the meeting, so swallowing 3 to 8 leaves the player, 2 and 9. The countdown
    // starts at those three and not earlier.
    for (int seat = 3; seat <= 8; ++seat) {
        EXPECT_FALSE(IsShown("ZavodarTime"));
        UseOn(kSkill, seat);
    }
    EXPECT_THAT(Driver::TextOf("ZavodarTime"), HasSubstr("hold out. 59 s"));
    Snapshot("zavodar");
    ExpectWin(GameEndReason::ZavodarPrevailed);
}

TEST_F(OccupationTest, AZavodarsDeathStopsTheCountdownAndFreesTheSwallowed) {
    Deal("Sheriff,Zavodar,Duck,Duck");
    // Seven are swallowed, leaving 0, 1 and 2, and the countdown is on with three left. The 10 s
    // run before each gives the bot's skill time between uses.
    for (int seat = 3; seat <= 9; ++seat) {
        driver.Run(10);
        PlaceBot(1, Bot(seat)->Feet());
        BotSends(1, Packet(BrocastType::SyncZavodarKill).Write(Bot(seat)->AccountId()));
    }
    EXPECT_THAT(Driver::TextOf("ZavodarTime"), HasSubstr("Finish the tasks"));
    UseOn(kKill, 1);
    EXPECT_FALSE(IsShown("ZavodarTime"));
    EXPECT_FALSE(Game().IsZavodarTime);
    EXPECT_FALSE(Bot(9)->ActorData.EatActor);
}

TEST_F(OccupationTest, TheSwallowedCanDoNothingAndDieAtTheNextMeeting) {
    Deal("Psychic,Zavodar,Duck,Duck");
    driver.Run(10);
    BringBot(1);
    BotSends(1, Packet(BrocastType::SyncZavodarKill).Write(Me()->AccountId()));
    Snapshot("swallowed");
    EXPECT_FALSE(CanClick(kSkill));
    BotCallsMeeting(2);
    EXPECT_TRUE(IsShown("YouAreOut"));
}

TEST_F(OccupationTest, TheVultureWinsWithItsSecondBody) {
    Deal("Vulture,Duck,Duck");
    for (const int killer : {1, 2}) {
        EXPECT_LT(XGlobal::Instance->gameResult, 0);
        // The victims are seats 6 and 7. The result is still negative before the second body, so
        // one alone does not win.
        StageBody(killer, killer + 5);
        Use(kSkill);
    }
    ExpectWin(GameEndReason::VultureFed);
}

} // namespace
