/*
 * Checks the skills of hiders and seekers in a match where the local player holds seat 0 and bots
 * hold the rest. Bots act through packets, while the local player's skills and phase are set
 * directly. Most tests put actors near or far from each other, let time run, and read the speed,
 * label, light or layer that results.
 */
#include "app/global/XGlobal.h"
#include "core/language/LanguageConfig.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "match/actor/MatchLayers.h"
#include "match/light/LightSource.h"
#include "match/light/ShadowController.h"
#include "protocol/MatchRules.h"
#include "support/MatchTest.h"
#include "support/StagedEvents.h"

namespace {

class ActorSkillsTest : public MatchTest {
protected:
    // The names in the deal go to the seats in order, the first to the local player. In
    // "Disguiser,Searcher" the player hides and Bot(1) seeks.
    void EnterAs(std::string deal) { EnterMatch({.deal = std::move(deal), .mode = GameMode::Rariredo}); }

    // The phase is set by hand, so the view has to be refreshed by hand too.
    static void EnterPhase(TimeLine phase) {
        XGlobal::SetTimeLine(phase);
        Player().UpdateViewType();
    }

    void BotUses(int seat, ActorSkill skill) {
        BotSends(seat, Packet(BrocastType::SyncSkill).Write(static_cast<int16_t>(skill)));
    }

    /// Scans, circles and pickups are the skills of the caught, whom the seeker in `seeker` makes of these hiders.
    void CatchBots(int seeker, std::initializer_list<int> seats) {
        // The hiding time is run out before the first kill is sent.
        driver.Run(MatchRules::kHideTime);
        for (const int seat : seats) BotKills(seeker, *Bot(seat));
    }
};

} // namespace

TEST_F(ActorSkillsTest, AurasAddUpWithinTheirRange) {
    EnterAs("Disguiser,Disguiser,Disguiser,Searcher");
    CatchBots(3, {1, 2});
    BringBot(1);
    BringBot(2);
    BotUses(1, ActorSkill::Accelerate);
    BotUses(2, ActorSkill::Accelerate);
    // Each aura adds 0.15 to the base of 1, so two give 1.3; multiplying them would give 1.3225.
    EXPECT_FLOAT_EQ(Me()->multiplySpeed, 1.3f);
    EXPECT_THAT(Me()->nameTxt->Text(), testing::HasSubstr("↑↑"));
    Snapshot("auras");

    BotUses(2, ActorSkill::Decelerate);
    // One aura up and one down cancel out: 1 + 0.15 - 0.15.
    EXPECT_FLOAT_EQ(Me()->multiplySpeed, 1);
    // With Bot(1) far away, only the slowing of Bot(2) reaches the player. Bot(1) still feels its
    // own aura, and no longer that of Bot(2), so it has 1.15.
    PlaceBot(1, PlaceOf("station", "mission", 8));
    EXPECT_FLOAT_EQ(Me()->multiplySpeed, 0.85f);
    EXPECT_FLOAT_EQ(Bot(1)->multiplySpeed, 1.15f);
}

TEST_F(ActorSkillsTest, ACircleShowsHowFarItsSkillReaches) {
    EnterAs("Disguiser,Disguiser");
    const ActorView& view = *Bot(1)->view;
    // The first point and the one halfway round the ring lie opposite each other, so half their
    // distance is the radius. They are taken to world space first, because the scale of the
    // detection object counts towards what is seen.
    const auto drawnRadius = [&] {
        const auto& ring = view.lineRenderer->points;
        const engine::Affine& toWorld = view.detection->Transform();
        return glm::distance(toWorld.Point(ring.front()), toWorld.Point(ring[ring.size() / 2])) / 2;
    };
    const std::pair<ActorSkill, float> circles[] = {
        {ActorSkill::Explore, MatchRules::kNarrowSkillRange},
        {ActorSkill::PowerExplore, MatchRules::kWideSkillRange},
        {ActorSkill::Accelerate, MatchRules::kWideSkillRange},
        {ActorSkill::Decelerate, MatchRules::kWideSkillRange},
    };
    // Turning the figure must not alter the size of its circle, so each reach is measured facing
    // both ways.
    for (const bool facingRight : {false, true}) {
        Bot(1)->UpdateFacing(facingRight);
        for (const auto& [skill, reach] : circles) {
            Bot(1)->SetSkill(skill);
            EXPECT_NEAR(drawnRadius(), reach, 0.01f) << static_cast<int>(skill) << (facingRight ? " right" : " left");
        }
    }
}

TEST_F(ActorSkillsTest, AnExplorerFindsAHiderUnlessItIsDeeplyHidden) {
    EnterAs("Disguiser,Disguiser,Searcher");
    CatchBots(2, {1});
    BringBot(1);
    Me()->SetSkill(ActorSkill::Hide);
    BotUses(1, ActorSkill::Explore);
    EXPECT_EQ(Me()->LabelText(), LanguageConfig::GetText("已被发现"));

    Me()->SetSkill(ActorSkill::PowerHide);
    // Shortened after SetSkill, so that the deep hiding ends within this test.
    Player().skillDuration = 2;
    driver.Run(0.1);
    EXPECT_EQ(Me()->LabelText(), LanguageConfig::GetText("挡名成功"));
    // The search has to stop before the deep hiding does. After 0.1 + 2 seconds the two-second
    // skill has run out and the player is back to plain hiding, which a search still going on
    // would uncover again.
    BotUses(1, ActorSkill::None);
    driver.Run(2);
    EXPECT_EQ(Me()->CurSkill(), ActorSkill::Hide);
    EXPECT_EQ(Me()->LabelText(), LanguageConfig::GetText("隐匿中"));
}

TEST_F(ActorSkillsTest, ADisguiseLastsUntilTheCatchAndTheCatchIsFinal) {
    EnterAs("Disguiser,Searcher");
    const Vec2 feet = Me()->Feet();
    Game().SyncActorChange(0, Me()->sync);
    // Taking on another shape may not shift the feet by more than a trace.
    EXPECT_LT(glm::distance(Me()->Feet(), feet), 0.05f);
    WalkTo(PlaceOf("station", "mission", 8));
    EXPECT_EQ(Me()->curState, ActorState::Morph);
    Snapshot("disguised");

    driver.Run(MatchRules::kHideTime);
    EnterPhase(TimeLine::Seek);
    BotKills(1, *Me());
    // Being caught is not death: the actor loses its sprite and shadow and moves to the layer of
    // the caught, but isDead stays false.
    EXPECT_FALSE(Me()->isDead);
    EXPECT_FALSE(Me()->view->defaulRender->GetSprite());
    EXPECT_EQ(Me()->Object().Layer(), MatchLayer::kCaught);
    EXPECT_FALSE(Player().shadow->Enable);
    // An attempt to go back to normal must have no effect once the actor has failed.
    Me()->SetLiveState(ActorLiveState::Normal);
    EXPECT_EQ(Me()->curliveState, ActorLiveState::Fail);
    driver.Run(5);
    Snapshot("caught");
}

TEST_F(ActorSkillsTest, ASeekerWaitsBlindAndItsSprintStopsAtAWall) {
    EnterAs("Searcher,Disguiser");
    EnterPhase(TimeLine::Hide);
    const Vec2 start = Me()->Position();
    // The input is given for half a second and must not move the seeker at all, hence the exact
    // comparison.
    Walk({1, 0}, 0.5);
    EXPECT_EQ(Me()->Position(), start);
    EXPECT_EQ(Player().viewLight->size, 3);
    EXPECT_EQ(Bot(1)->nameTxt->Alpha(), 0);

    driver.Run(MatchRules::kHideTime);
    EnterPhase(TimeLine::Seek);
    Snapshot("seeker");
    const Vec2 byTheWall = PlaceOf("station", "mission", 8);
    PlaceMe(byTheWall);
    // The sprint is set directly. Walking into the wall for a tenth of a second must both end it
    // and keep the feet within 1.5 units.
    Me()->multiplySpeed = Actor::sprintSpeed;
    Walk({0, 1}, 0.1);
    EXPECT_EQ(Me()->multiplySpeed, 1);
    EXPECT_LT(Me()->Feet().y - byTheWall.y, 1.5f);
}
