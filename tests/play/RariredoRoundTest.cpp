/*
 * Plays rounds of the Rariredo mode through the user interface and checks the outcome on the
 * screen, in the client's objects and in the server's state. One fixture reads the HUD and wraps a
 * search; the one derived from it adds the map as a parameter and puts its name into the
 * snapshots. A test enters as hider or seeker, waits for the phases in the order Hide, Seek,
 * KillTime, None, and lets bots act through packets sent in their name. Hearts, head counts and
 * money carry over from step to step, so the steps of a test cannot be swapped freely.
 */
#include "app/progress/LocalDB.h"
#include "core/kit/Node.h"
#include "core/language/LanguageManager.h"
#include "engine/render/SpriteRenderer.h"
#include "match/camera/CameraControl.h"
#include "match/light/LightSource.h"
#include "match/light/ShadowController.h"
#include "server/match/Room.h"
#include "support/RariredoTest.h"
#include "ui/end/EndUI.h"
#include "ui/hud/InputContent.h"

namespace {

class RariredoHud : public RariredoTest {
protected:
    // Looked up afresh on each call, so no reference outlives its scene. The result is
    // dereferenced at once: call it while the match scene is up.
    static InputContent& Hud() { return *engine::Scenes::FindOfType<InputContent>(); }
    // std::stoi throws if the text does not start with a number, so the countdown must be showing
    // one.
    static int Clock() { return std::stoi(Hud().countDown->Text()); }
    static std::string Counts() { return Hud().disguiserLiveNum->Text() + " " + Hud().searcherLiveNum->Text(); }

    // Fills are added up, so a half-filled heart counts 0.5: five hearts after one miss read 4.5.
    static float Hearts() {
        float hearts = 0;
        for (const auto& heart : Hud().heartImg) hearts += heart->Fill();
        return hearts;
    }

    // A miss in the Seek phase starts a cool-down. Waiting for the button first lets searches
    // follow one another without a lost click.
    void Search() {
        WaitUntil("the cool-down", [] { return Hud().btnSearch->IsInteractable(); });
        driver.Click("BtnSearch");
        driver.Run(0.3);
    }

    /// In the order of `EndUI::rariredoResultTxt`.
    enum Result { kHiderWon, kHiderLost, kSeekerWon, kSeekerLost };
    void ExpectResult(Result result) {
        driver.Wait("rariredo_End");
        driver.Run(1);
        EXPECT_TRUE(engine::Scenes::FindOfType<EndUI>()->rariredoResultTxt[result]->IsActive());
    }
};

class RariredoRound : public RariredoHud, public testing::WithParamInterface<std::string> {
protected:
    void Look(const std::string& name) { Snapshot(name + "_" + GetParam()); }
};

TEST_P(RariredoRound, AHiderOutlastsTheClock) {
    EnterRound(kAsHider, GetParam());
    ASSERT_EQ(XGlobal::timeLine, TimeLine::Hide);
    EXPECT_EQ(Counts(), "X8 X2");
    EXPECT_FALSE(IsShown("BtnSearch") || IsShown("Lives"));
    Look("hider_hide");
    WalkTo(PlaceOf("station", "mission", 1001));
    driver.Click("Disguise2");
    driver.Run(0.5);
    EXPECT_EQ(Me()->view->defaulRender->GetSprite(), Hud().buttons[2].picture->GetSprite());
    EXPECT_EQ(ServerState().Find(Me()->AccountId())->disguise, Hud().buttons[2].index);

    WaitForPhase(TimeLine::Seek);
    // Kept before the camouflage locks the figure: the walk must then move the camera by more than
    // 2 units and the figure not at all.
    const Vec2 hideout = Me()->Position();
    driver.Click("BtnCamouflage");
    Walk({-1, 0}, 1);
    EXPECT_EQ(Me()->Position(), hideout);
    EXPECT_LT(CameraControl::Instance->Object().Position().x, hideout.x - 2);
    EXPECT_FALSE(Player().shadow->Enable);
    Look("hider_locked");
    driver.Click("BtnCamouflage");
    driver.Click("Appear");
    EXPECT_EQ(Hud().morth->AnchoredPosition().x, -100);

    WaitForPhase(TimeLine::KillTime);
    // Accepts 18 to 20, as the wait may notice the new phase a moment late.
    EXPECT_NEAR(Clock(), 19, 1);
    EXPECT_TRUE(Player().shadow->Enable);
    EXPECT_LT(glm::distance(CameraControl::Instance->Object().Position(), hideout), 0.1f);
    Look("hider_killtime");
    WaitForPhase(TimeLine::None);
    ExpectResult(kHiderWon);
    Look("hider_won");

    driver.Wait("RariredoPage");
    driver.Run(0.5);
    Look("page_after");
    driver.Click("RariredoPage/Teaser/Unfold");
    driver.Run(0.5);
    driver.Click("RariredoPage/Panel/Answer/Close");
    WaitForScene("GameLogin");
}

TEST_P(RariredoRound, ASeekerFindsEverybodyJustInTime) {
    EnterRound(kAsSeeker, GetParam());
    EXPECT_FALSE(IsShown("Disguises") || IsShown("BtnCamouflage"));
    // While the hiders still hide, both clicks must do nothing: no heart is lost and the map stays
    // closed.
    driver.Click("BtnSearch");
    driver.Click("DestroySearch");
    EXPECT_EQ(Hearts(), 5);
    EXPECT_FALSE(IsShown("Map"));
    Look("seeker_hide");

    WaitForPhase(TimeLine::Seek);
    const Vec2 hideout = PlaceOf("station", "mission", 1001);
    BotSends(2, Packet(BrocastType::SyncWuKong).Write(int16_t{1}));
    // Within 0.2 of the spot the seeker walks to later, so the second search finds this bot. The
    // first search, at station 100, has to miss.
    PlaceBot(2, hideout + Vec2(0, 0.2f));
    WalkTo(PlaceOf("station", "mission", 100));
    Search();
    EXPECT_TRUE(TipIs("此处没有船员") && IsShown("Hurt"));
    EXPECT_EQ(Hearts(), 4.5f);
    EXPECT_FALSE(Hud().btnSearch->IsInteractable());
    Look("seeker_miss");
    WalkTo(hideout);
    Look("seeker_near");
    Search();
    EXPECT_TRUE(Bot(2)->isFail);
    EXPECT_EQ(Counts(), "X7 X2");

    driver.Click("DestroySearch");
    driver.Run(0.5);
    driver.Click("BtnSabotage");
    driver.Click("Sabotage1001");
    driver.Run(1);
    Look("seeker_blackout");
    EXPECT_TRUE(ServerState().emergency);

    WaitForPhase(TimeLine::KillTime);
    // Bot 2 is already out, so this search finds nobody. In KillTime that costs neither a heart
    // nor a cool-down.
    Search();
    EXPECT_TRUE(Hud().btnSearch->IsInteractable());
    EXPECT_EQ(Hearts(), 4.5f);
    Look("seeker_killtime");
    // Seats 0 and 1 are the seekers and seat 2 was found above, so the loop brings the seven
    // hiders that are left.
    for (int seat = 3; seat < MatchRules::kSeats; ++seat) {
        BringBot(seat);
        Search();
    }
    ExpectResult(kSeekerWon);
    Look("seeker_won");
}

TEST_P(RariredoRound, ABlackoutDimsTheHidersAndEndsEvenInTheFinalMoments) {
    EnterRound(kAsHider, GetParam());
    WaitForPhase(TimeLine::Seek);
    // An int, which is why the limit below divides by 3.0: a view of 10 gives 3.33 and not 3.
    const int fullView = Player().viewLight->size;
    // KillTime starts with about 19 on the clock, so this sabotage falls a few seconds before the
    // phase changes.
    WaitUntil("the last half minute", [] { return Clock() <= 25; }, MatchRules::kSeekTime);
    BotSends(1, Packet(BrocastType::SyncSabotage).Write(MissionType::FixLights));
    EXPECT_LT(Player().viewLight->size, fullView / 3.0);
    driver.Click("BtnCamouflage");
    // Unlike in a lit match, camouflage must not switch the shadows off now, or it would undo the
    // blackout.
    EXPECT_TRUE(Player().shadow->Enable);
    driver.Run(1);
    Look("hider_blackout");
    WaitUntil("the lights", [] { return !Game().NO_ELECTRIC; }, MatchRules::kBlackoutTime);
    EXPECT_EQ(Player().viewLight->size, fullView);
}

INSTANTIATE_TEST_SUITE_P(, RariredoRound, testing::Values("spaceship", "planet"));

TEST_F(RariredoHud, TheSkillButtonsFollowALanguageChosenInTheMatch) {
    EnterRound(kAsSeeker);
    EXPECT_EQ(Driver::TextOf("SkillSprint/Name"), "Sprint");
    LanguageManager::instance->CallLanguageChanged(E_LanguageType::Japanese);
    driver.Run(0.1);
    EXPECT_EQ(Driver::TextOf("SkillSprint/Name"), "ダッシュ");
}

// A miss costs half a heart, so five hearts last for ten. The searches have to fit into the Seek
// phase, because a miss in KillTime costs nothing.
TEST_F(RariredoHud, TheTenthMissPutsTheSeekerOut) {
    EnterRound(kAsSeeker);
    WaitForPhase(TimeLine::Seek);
    PlaceMe(PlaceOf("station", "mission", 100));
    for (int misses = 0; misses < 10; ++misses) {
        ASSERT_FALSE(Me()->isFail);
        Search();
    }
    EXPECT_TRUE(Me()->isFail);
    EXPECT_FALSE(IsShown("BtnSearch") || IsShown("SkillSprint"));
    EXPECT_TRUE(IsShown("SkillTrap"));
    EXPECT_EQ(Counts(), "X8 X1");

    // The other seeker kept the round going. The bot reports its own death, which leaves no seeker
    // and ends it.
    BotSends(1, Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(Bot(1)->AccountId()));
    ExpectResult(kSeekerLost);
}

TEST_F(RariredoHud, LiveBotsPlayARoundToItsEnd) {
    EnterMatch({.deal = "Searcher", .map = "planet", .mode = GameMode::Rariredo, .idleBots = false});
    driver.Wait("rariredo_End", MatchRules::kHideTime + MatchRules::kSeekTime + 5);
    EXPECT_EQ(Counts(), fmt::format("X{} X{}", ServerState().CountLiving(ActorType::Disguiser),
                                    ServerState().CountLiving(ActorType::Searcher)));
}

TEST_F(RariredoHud, RerollsAndTheRareDisguiseArePaidFor) {
    EnterRound(kAsHider);
    const auto purse = [] { return std::pair(LocalDB::GetGold(), LocalDB::GetCouponNum()); };
    // One short of each price: a reroll costs 10 gold and the rare disguise 5 coupons.
    LocalDB::SetGold(9);
    LocalDB::SetCouponNum(4);
    driver.Click("Reroll");
    EXPECT_TRUE(TipIs("金币不足"));
    driver.Click("Disguise6");
    EXPECT_TRUE(TipIs("奖券不足"));
    EXPECT_NE(Me()->curState, ActorState::Morph);

    LocalDB::SetGold(45);
    LocalDB::SetCouponNum(16);
    // The first three rerolls take 10 gold each. The next two leave the gold alone and take 2 and
    // then 4 coupons: 16, 14, 10. The explicit std::pair in front fixes the element type for the
    // braces after it.
    for (const auto& left : {std::pair(35, 16), {25, 16}, {15, 16}, {15, 14}, {15, 10}}) {
        driver.Click("Reroll");
        EXPECT_EQ(purse(), left);
        // A set drops duplicates, so seven entries prove that the seven offers differ.
        std::set<int> offered;
        for (const auto& offer : Hud().buttons) offered.insert(offer.index);
        EXPECT_EQ(offered.size(), 7u);
    }
    driver.Click("Disguise6");
    // The second click must be refused without a charge: 10 coupons less 5 leaves 5, not 0.
    driver.Click("Disguise6");
    EXPECT_TRUE(TipIs("请勿重复购买"));
    EXPECT_EQ(purse(), std::pair(15, 5));
    EXPECT_EQ(XGlobal::Instance->allChangeDatas().GetCurrDmmChangeData().at(Player().changeIndex).type,
              ChangeDataType::Coupon);
    driver.Run(0.4);
    Snapshot("rerolled");
}

} // namespace
