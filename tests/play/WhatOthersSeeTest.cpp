#include "engine/render/Renderer.h"
#include "match/pets/Pet.h"
#include "match/world/Room.h"
#include "server/match/Match.h"
#include "server/match/Room.h"
#include "support/MatchTest.h"

using namespace engine;

namespace {

/// Judges by the pixels whether anything of another player shows. The bot in seat 1 has a long name and a pet.
class WhatOthersSeeTest : public MatchTest {
protected:
    /// A pet is put on in the waiting room, where the shop stands.
    void Enter(std::string deal) {
        EnterWaitingRoom({.deal = std::move(deal), .map = "planet"});
        WaitUntil("the bots", [] { return Game().allActors.size() == 10; });
        BotSends(1, Packet(BrocastType::SyncChangePet).Write(int16_t{1}));
        WaitForPlay();
        driver.Click("CloseHint");
        Bot(1)->SetName("WWWWWWWWWWWW");
        ASSERT_EQ(Bot(1)->petIdx, 1);
    }

    /// As the bot's own client would report it.
    void Report(Vec2 position, int bits) {
        ServerRoom().GetMatch().Move(Bot(1)->AccountId(), position, bits);
        driver.Run(2);
    }

    /// Whether one and the same moment looks different without the bot.
    bool Shows() {
        const auto with = Renderer::Get().Capture();
        const std::array<Ref<SceneObject>, 2> parts{Bot(1)->Object(), Bot(1)->petData->Object()};
        const Vec2 away{0, 500};
        for (const auto& part : parts) part->SetPosition(part->Position() + away);
        const auto without = Renderer::Get().Capture();
        for (const auto& part : parts) part->SetPosition(part->Position() - away);
        return with.bytes != without.bytes;
    }
};

TEST_F(WhatOthersSeeTest, NothingReachesThroughAThinWall) {
    Enter("NoOccupation,Duck");
    PlaceMe(PlaceOf("vent", "room", static_cast<int>(RoomType::Office)));
    Walk({-1, 0}, 1);
    const Vec2 atTheWall = Me()->Position();
    PlaceMe(Me()->Feet() + Vec2(2, 0));
    Report(atTheWall, 0);
    EXPECT_TRUE(Shows());

    PlaceMe(Bot(1)->Feet() - Vec2(2.5f, 0));
    for (const int facing : {0, int{StatusBit::kFaceRight}}) {
        Report(atTheWall, facing);
        EXPECT_FALSE(Shows()) << facing;
    }
}

TEST_F(WhatOthersSeeTest, ADuckInAVentAndAGhostLeaveNoTrace) {
    Enter("NoOccupation,Duck,Sheriff");
    const Vec2 vent = PlaceOf("vent", "room", static_cast<int>(RoomType::Office));
    PlaceMe(vent + Vec2(1.5f, 0));
    Report(vent, StatusBit::kInVent);
    EXPECT_FALSE(Shows());
    Report(vent, 0);
    EXPECT_TRUE(Shows());

    // Its body and its pet stay where it fell.
    PlaceBot(1, ConsolePlace("cameras"));
    BotKills(2, *Bot(1));
    Report(vent, StatusBit::kMoving);
    EXPECT_FALSE(Shows());
}

} // namespace
