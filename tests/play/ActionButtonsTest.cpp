/*
 * Plays matches through the real interface and checks which action buttons a role sees and when
 * they can be pressed. The buttons are read as one string, so a missing, extra or wrongly enabled
 * button fails the same comparison. The deal lists roles by seat: the player has seat 0 and Bot(n)
 * has seat n. The tests then move players about, let cooldowns run and click, much as a person
 * would.
 */
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/screens/UIManager.h"
#include "protocol/MatchRules.h"
#include "support/MeetingTest.h"
#include "tasks/framework/MissionCell.h"
#include "ui/hud/InputContent.h"
#include "ui/tutorial/TeachController.h"
#include "ui/widgets/UIButton.h"

namespace {

class ActionButtonsTest : public MeetingTest {
protected:
    static InputContent& Hud() { return *engine::Scenes::FindOfType<InputContent>(); }
    static Label& CoachLine() { return *engine::Scenes::FindOfType<TeachController>()->_text; }

    /// The shown buttons, with a "-" after each that cannot be pressed.
    static std::string Buttons() {
        std::string shown;
        // The order is fixed and hidden buttons are left out, so a goose with nothing in reach
        // gives "Use- Report- ". The names complete those of the scene objects, and "KIll" is
        // spelt as it is there.
        for (const std::string name : {"Use", "Report", "KIll", "Destroy", "Vent"}) {
            const auto found = Driver::FindShown("Btn" + name);
            if (found) shown += name + (found->Get<Button>()->IsInteractable() ? " " : "- ");
        }
        return shown;
    }

    void WaitForKill() {
        WaitUntil("the kill button", [] { return Hud().isKillBtn; });
    }
};

TEST_F(ActionButtonsTest, AGooseIsCoachedToATaskAndReportsABody) {
    EnterMatch({.deal = "NoOccupation,Duck,Duck,NoOccupation"});
    EXPECT_EQ(Buttons(), "Use- Report- ");
    EXPECT_EQ(engine::Scenes::FindAll("MissionItem").size(), MatchRules::kTasksEach);
    driver.Wait("WalkHint");
    Snapshot("hud-goose");
    EXPECT_EQ(CoachLine().GetColor(), (Color{1, 0.922f, 0.016f})) << "the goal, in the crew's yellow";

    WalkTo(PlaceOf("station", "mission", static_cast<int>(Game().GetActiveMissions().front()->type)));
    driver.Wait("Coach/Tap");
    EXPECT_FALSE(IsShown("WalkHint"));
    Snapshot("hud-task");
    driver.Click("BtnUse");
    driver.Wait("Mission");
    EXPECT_FALSE(IsShown("Coach/Tap"));

    // Bot 1 is a duck by the deal. The task window is closed before the player is put beside the
    // body, so that the report button can be clicked.
    BotKills(1, *Bot(3));
    UIManager::Instance->HideUI(UiType::Screen, "Mission");
    PlaceMe(Bot(3)->Feet());
    driver.Run(1);
    driver.Click("BtnReport");
    driver.Wait("tip_animations");
    // The body is still there, but once it has been reported the button must be dead again.
    EXPECT_EQ(Buttons(), "Use- Report- ");
}

TEST_F(ActionButtonsTest, TheUseButtonWearsTheConsolesFace) {
    EnterMatch({.deal = "NoOccupation"});
    const auto face = Hud().btnUse->Object().Get<Image>();
    PlaceMe(ConsolePlace("map"));
    EXPECT_EQ(face->GetSprite(), Hud().mapImg);
    PlaceMe(ConsolePlace("cameras"));
    EXPECT_EQ(face->GetSprite(), Hud().securityImg);
    EXPECT_EQ(Buttons(), "Use Report- ");
    // The face has to go back to the plain one, or the button would keep the cameras' picture at
    // the vent.
    PlaceMe(PlaceOf("vent"));
    EXPECT_EQ(face->GetSprite(), Hud().useImg);
    EXPECT_EQ(Buttons(), "Use- Report- ") << "a vent is nothing to a goose";
}

TEST_F(ActionButtonsTest, ADuckKillsAfterItsCooldownButNotItsPartner) {
    EnterMatch({.deal = "Duck,Duck,NoOccupation,Star,Psychic,Dorado,Detective,Exequy,Sheriff,Justice"});
    PlaceMe(PlaceOf("station", "mission", 3) + Vec2(0, -1.2f));
    BringBot(2);
    // The victim already stands beside the duck, so the dash after KIll comes from the cooldown
    // and not from a lack of targets.
    EXPECT_EQ(Buttons(), "Report- KIll- Destroy ");
    Snapshot("hud-duck-cooldown");
    WaitForKill();
    Snapshot("hud-duck");
    EXPECT_EQ(CoachLine().GetColor(), Color::Red) << "the goal";
    driver.Click("BtnKIll");
    WaitUntil("the kill", [] { return Bot(2)->isDead; }, 1);
    EXPECT_EQ(Game().goldBonusItems.Kill, 1);
    EXPECT_NEAR(Hud().btnKill->timer, 15, 0.5);

    BringBot(1);
    // Sixteen seconds outlast the cooldown of 15 that the kill began. The dash that remains is
    // therefore due to the partner, while Report has lost its dash because of the body.
    driver.Run(16);
    EXPECT_EQ(Buttons(), "Report KIll- Destroy ");
}

TEST_F(ActionButtonsTest, AVentPausesTheCooldownAndLocksTheButtonsForAMoment) {
    EnterMatch({.deal = "Duck"});
    const Vec2 start = Me()->Feet();
    PlaceMe(PlaceOf("vent"));
    EXPECT_EQ(Buttons(), "Report- KIll- Vent ");
    const float cooldown = Hud().btnKill->timer;

    driver.Click("BtnVent");
    driver.Run(1);
    // The duck must still be in the vent after this second click, one second after the first. The
    // third click brings it out.
    driver.Click("BtnVent");
    driver.Run(1);
    EXPECT_EQ(Me()->curState, ActorState::InVent);
    Snapshot("hud-vent");
    driver.Click("BtnVent");
    driver.Run(2);
    EXPECT_NE(Me()->curState, ActorState::InVent);
    // The timer is compared exactly: the four seconds run since it was read must have taken
    // nothing off it.
    EXPECT_EQ(Hud().btnKill->timer, cooldown);

    PlaceMe(start);
    EXPECT_EQ(Buttons(), "Report- KIll- Destroy ");
    EXPECT_LT(Hud().btnKill->timer, cooldown);
}

TEST_F(ActionButtonsTest, AMeetingFetchesADuckFromItsVentAndAnEjectionTakesItsKill) {
    EnterMatch({.deal = "Duck,Duck"});
    PlaceMe(PlaceOf("vent"));
    driver.Click("BtnVent");
    BotCallsMeeting(2);
    AllVote(kSkip);
    Snapshot("hud-after-meeting");
    // Destroy in place of Vent shows that the meeting has taken the duck away from the vent.
    EXPECT_EQ(Buttons(), "Report- KIll- Destroy ");
    const float cooldown = Hud().btnKill->timer;
    EXPECT_GT(cooldown, 8);
    driver.Run(1);
    EXPECT_LT(Hud().btnKill->timer, cooldown);

    BotCallsMeeting(3);
    // Seat 0 is the player, who is voted out here. A dead duck keeps its sabotage and loses the
    // report and kill buttons.
    AllVote(0);
    ASSERT_TRUE(Me()->isDead);
    EXPECT_EQ(Buttons(), "Destroy ");
    driver.Run(1);
    Snapshot("hud-ghost");
    EXPECT_EQ(Driver::TextOf("Goal"), LanguageConfig::GetText("破坏飞船争取胜利！"));
}

TEST_F(ActionButtonsTest, JusticeKillsOnce) {
    EnterMatch({.deal = "Justice,Duck,Duck"});
    PlaceMe(PlaceOf("vent"));
    // Justice stands at a vent and gets no Vent button, and KIll has a dash until a target is
    // brought near.
    EXPECT_EQ(Buttons(), "Use- Report- KIll- ");
    BringBot(1);
    driver.Click("BtnKIll");
    WaitUntil("the kill", [] { return Bot(1)->isDead; }, 1);
    // The button goes away altogether, where a duck's would stay and count down.
    EXPECT_FALSE(IsShown("BtnKIll"));
}

TEST_F(ActionButtonsTest, AnEmergencyStandsInTheTaskListUntilItIsOver) {
    EnterMatch({.deal = "Duck"});
    driver.Click("BtnDestroy");
    driver.Wait("SabotageTask_Use", 1);
    MsgFacade::SendMsg(MsgType::OnBack);
    driver.Run(1);
    driver.Click("BtnMap");
    driver.Run(0.5);
    driver.Click("BtnSabotage");
    driver.Run(0.5);
    // Has to be read before the sabotage starts, as the list must return to exactly this text at
    // the end.
    const std::string calm = Driver::TextOf("TaskList");
    driver.Click("Sabotage1001");
    driver.Wait("EmergencyItem", 1);
    driver.Run(1);
    Snapshot("hud-sabotage");
    EXPECT_EQ(Game().goldBonusItems.UrgentTask, 1);

    driver.Click("BtnStorage");
    driver.Run(0.5);
    // The first click slides the list off the left edge of the screen, and the second brings it
    // back.
    EXPECT_LT(Driver::PointOf(*engine::Scenes::Find("TaskList/Lines")).x, 0);
    driver.Click("BtnStorage");
    driver.Run(0.5);

    // The same number as in the name of the sabotage button, so this settles the emergency started
    // above.
    Game().MissionSuccess(Bot(1)->AccountId(), 1001);
    EXPECT_EQ(Driver::TextOf("TaskList"), calm);
}

} // namespace
