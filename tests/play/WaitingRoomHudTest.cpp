/*
 * Drives a client through the waiting room and checks what its HUD shows, hides and charges. The
 * tests enter the room, set the scene with bots, packets or stored gold, let the driver run for a
 * moment so that the screen catches up, and then read back bounds, texts and balances. Several go
 * on into the match, to see how the room's state carries over. Gold and counters live in LocalDB,
 * so a test sets the values it depends on before the click that spends them.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/progress/LocalDB.h"
#include "core/kit/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "match/world/BaseTrigger.h"
#include "match/world/HudPanels.h"
#include "match/world/Silhouette.h"
#include "net/lobby/RoomCode.h"
#include "net/session/BattleServerHelper.h"
#include "support/Lobby.h"
#include "support/MatchTest.h"

using testing::HasSubstr;

namespace {

class WaitingRoomHudTest : public MatchTest {
protected:
    // Has to be called before anything else waits for the cards, because it checks that the button
    // is still refused when the card first appears. It returns one second later, when the callers
    // go on to click it.
    void WaitForGhostCard() {
        driver.Wait("GhostCard");
        EXPECT_FALSE(driver.Wait("BuyGhost")->Get<Button>()->IsInteractable()) << "not before the cards are dealt";
        driver.Run(1);
    }
};

// Ten players crowd the waiting room: no name prints over another.
TEST_F(WaitingRoomHudTest, NamesInACrowdStayReadable) {
    // The four bots stand 0.3 to 1.2 units beside the local player and 0.1 above, so their names
    // would collide if each simply hung over its bird.
    EnterWaitingRoom();
    for (int seat = 1; seat <= 4; ++seat) PlaceBot(seat, Me()->Feet() + Vec2(0.3f * static_cast<float>(seat), 0.1f));
    driver.Run(0.5);
    Snapshot("crowded-names");
    std::vector<engine::Rect> names;
    for (const Ref<Actor>& actor : Game().allActors) {
        // Names on a layer the camera leaves out, and names that are not fully opaque, take no
        // part. Fading is thus an allowed way to solve an overlap.
        if (!engine::Camera::Main()->Shows(actor->Object().Layer()) || actor->nameTxt->style.color.a < 1) continue;
        const engine::Rect name = actor->nameTxt->Bounds();
        // Each name is held against those collected before it, so a pair is compared once and no
        // name meets itself.
        for (const engine::Rect& other : names) EXPECT_FALSE(name.Overlaps(other)) << actor->playerName;
        names.push_back(name);
    }
    // Without this floor the loop would also pass if every name had faded.
    EXPECT_GE(names.size(), 5u) << "too many faded";
}

// One bird stands just under the player count, another under the top bar's buttons, and the local player uses the shop
// stand: every name that is shown keeps off the HUD's panels and off the stand, and stays by its bird.
TEST_F(WaitingRoomHudTest, NamesKeepOffTheHudAndTheThingInUse) {
    EnterWaitingRoom();
    WalkTo(ConsolePlace("shop"));
    // The bounds of this glow are read further down, so the test stops here if the player has no
    // trigger or the trigger no glow.
    ASSERT_TRUE(Player().curTrigger && Player().curTrigger->highLightGlow);
    ASSERT_TRUE(engine::Scenes::Find("UIRoot/Hud"));
    const auto camera = engine::Camera::Main();
    // Gives the world point 0.3 below the middle of the panel's lower edge. A bird put there would
    // have its name on the panel if the name did not give way.
    const auto under = [&](std::string_view panel) {
        const engine::Rect bounds = BoundsOf(panel);
        return camera->ScreenToWorld({bounds.Centre().x, bounds.min.y}) - Vec2(0, 0.3f);
    };
    PlaceBot(1, under("PlayerCount"));
    PlaceBot(2, under("TopBar/Buttons"));
    driver.Run(0.5);
    Snapshot("names-by-the-panels");

    std::vector<engine::Rect> keptClear = HudPanels(*engine::Scenes::Find("UIRoot/Hud"));
    // The glow is measured in the world and the panels on the screen, so its bounds go through the
    // camera's view before they join the list. The names below take the same way.
    keptClear.push_back(camera->View().Bounds(Player().curTrigger->highLightGlow->Bounds()));
    int shown = 0;
    for (const Ref<Actor>& actor : Game().allActors) {
        if (!camera->Shows(actor->Object().Layer()) || actor->nameTxt->style.color.a < 1) continue;
        const engine::Rect name = camera->View().Bounds(actor->nameTxt->Bounds());
        for (const engine::Rect& other : keptClear) EXPECT_FALSE(name.Overlaps(other)) << actor->playerName;
        // Keeps a name from clearing the panels by drifting off. This distance is in world units,
        // so it uses the bounds before conversion.
        EXPECT_LT(std::abs(actor->nameTxt->Bounds().Centre().y - actor->Feet().y), 2.5f) << actor->playerName;
        ++shown;
    }
    EXPECT_GE(shown, 3);
}

TEST_F(WaitingRoomHudTest, TheGhostCardIsPaidOnceAndMakesADuck) {
    EnterWaitingRoom();
    // One short of the 250 that the card asks when the growing price stands at 3.
    LocalDB::SetGold(249);
    LocalDB::SetNumberOfGrowingPrice(3);
    driver.Run(1.2);
    Snapshot("room-quick");
    EXPECT_FALSE(IsShown("RoomCode"));
    WaitForGhostCard();
    Snapshot("room-ghost-card");
    EXPECT_EQ(Driver::TextOf("BuyGhost/Price"), "250");

    // The first click comes with 249 gold and must leave the card unowned.
    driver.Click("BuyGhost");
    driver.Run(0.5);
    EXPECT_FALSE(IsShown("own"));
    LocalDB::SetGold(600);
    // The balance of 600 would cover 250 twice. A second charge would therefore show: one payment
    // leaves 350 and moves the counter from 3 to 4.
    for (int click = 0; click < 2; ++click) {
        driver.Click("BuyGhost");
        driver.Run(0.5);
    }
    Snapshot("room-ghost-card-bought");
    EXPECT_TRUE(IsShown("LeftCard/own"));
    EXPECT_EQ(LocalDB::GetGold(), 350);
    EXPECT_EQ(Driver::TextOf("OwnGold"), "350");
    EXPECT_EQ(LocalDB::GetNumberOfGrowingPrice(), 4);
    // The card is already owned, so this click only brings up the tip, which has to leave the
    // countdown readable.
    driver.Click("BuyGhost");
    EXPECT_FALSE(BoundsOf("TipContent/Tip").Overlaps(BoundsOf("ReadyCountdown"))) << "the refusal hides the countdown";

    WaitForPlay();
    // The card decides the role, and once play begins the waiting room's own panels are gone.
    EXPECT_EQ(Me()->type, ActorType::Killer);
    EXPECT_FALSE(IsShown("GhostCard"));
    EXPECT_FALSE(IsShown("PlayerCount"));
}

TEST_F(WaitingRoomHudTest, CardsThatOthersTookCostNothing) {
    EnterWaitingRoom();
    LocalDB::SetGold(500);
    WaitForGhostCard();
    // Both cards are taken by the bots before the local player clicks, so the click finds a fork
    // on each and the 500 gold stays whole.
    for (const int seat : {1, 2}) BotSends(seat, Packet(BrocastType::SyncRobCard));
    driver.Click("BuyGhost");
    driver.Run(0.5);
    EXPECT_TRUE(IsShown("LeftCard/fork") && IsShown("RightCard/fork"));
    EXPECT_EQ(LocalDB::GetGold(), 500);
}

TEST_F(WaitingRoomHudTest, TheMasterStartsACustomRoomWhichPaysNothingAndEndsByItself) {
    // The options are set before the lobby is entered, since the match started later is dealt from
    // them.
    options.deal = "Sheriff,Duck";
    options.idleBots = true;
    EnterLobby();
    WaitUntil("the login", [] { return PlayerDataManager::ins->mInit; });
    Lobby::Arrive(driver);
    Lobby::CreateRoom(driver);
    Snapshot("room-custom");
    for (const Ref<Actor>& actor : Game().allActors) {
        // Compares the point where the bird is seen on the screen with the panels that a custom
        // room adds.
        const Vec2 seen = Driver::PointOf(actor->Object());
        for (const char* panel : {"RoomCode", "Invite", "MasterTip"}) {
            EXPECT_FALSE(BoundsOf(panel).Contains(seen)) << panel << " covers " << actor->playerName;
        }
    }
    EXPECT_EQ(Driver::TextOf("RoomCode/Code"), RoomCode::FromId(ServerGameConfig::ins.GameRoomID));
    EXPECT_EQ(Driver::TextOf("PlayerCount/Now"), "5");
    const auto count = Driver::FindShown("PlayerCount/Now")->Get<Label>();
    EXPECT_EQ(count->GetColor(), Color::White);
    // The same five players are judged under another match type. The type is swapped first and the
    // join message sent by hand, because the label takes its new colour on that message. The old
    // type is put back before the room starts, so the match still runs as a custom one.
    const MatchType custom = std::exchange(XGlobal::matchType, MatchType::QuickMatch); // Which needs six.
    MsgFacade::SendMsg(MsgType::OnPlayerJoinRoom);
    EXPECT_EQ(count->GetColor(), Color::Red);
    XGlobal::matchType = custom;

    driver.Click("InviteFriendIF");
    // The text that stays in the field is the sign that the invitation was not sent.
    driver.Type("12x");
    driver.Click("BtnInvite");
    EXPECT_EQ(Driver::TextOf("InviteFriendIF"), "12x") << "no number, so not sent";

    driver.Click("RoomStart");
    driver.Wait("ReadyCountdown", 2);
    EXPECT_FALSE(IsShown("RoomStart") || IsShown("Invite") || IsShown("GhostCard"));
    WaitForPlay();
    // Read after play has begun and before the kill, so that the comparison at the end covers what
    // the win itself would pay.
    const int gold = LocalDB::GetGold();
    // A single kill decides this match, so the end screen is due within the short wait below.
    BringBot(1);
    driver.Click("BtnKIll");
    driver.Wait("EndUI", 5);
    driver.Run(3.5);
    Snapshot("end-custom");
    EXPECT_FALSE(IsShown("EndUI/Gold") || IsShown("BtnAgain"));
    // Nothing is clicked on the end screen: the client has to find its own way back to the lobby.
    WaitForScene("GameLogin", 1);
    EXPECT_EQ(LocalDB::GetGold(), gold);
    // Gold and the day's tasks are separate: the custom win leaves the balance alone but raises
    // task 3 to 1.
    EXPECT_EQ(LocalDB::getTaskNum(3), 1) << "the win still counts for the day";
}

TEST_F(WaitingRoomHudTest, TheTopBarFollowsTheStateAndTheMarqueeTheServer) {
    EnterWaitingRoom();
    // The shop and chat buttons belong to the waiting room and the map button to play, so the
    // three swap when the state changes.
    EXPECT_TRUE(IsShown("BtnShop") && IsShown("BtnChat") && !IsShown("BtnMap"));
    EXPECT_FALSE(IsShown("TipServer/Text"));
    // Set while the client is already in the room, so the marquee has to pick up a text that was
    // not there when the HUD appeared.
    ConfigDyncmicClient::ins.Announcement = "Double gold this weekend";
    WaitForPlay();
    EXPECT_TRUE(!IsShown("BtnShop") && !IsShown("BtnChat") && IsShown("BtnMap"));
    EXPECT_THAT(Driver::TextOf("Ping"), testing::MatchesRegex("Ping:[0-9]+ms"));
    EXPECT_THAT(Driver::TextOf("TipServer"), HasSubstr("Double gold"));
    Snapshot("hud-marquee");

    BattleServerHelper::ins.Dispose(); // As when the match server is lost.
    // The label needs a moment to notice the loss. A last measured number left standing would fail
    // the comparison.
    driver.Run(1.5);
    EXPECT_EQ(Driver::TextOf("Ping"), "Ping:--") << "no figure from a server that is gone";
}

} // namespace
