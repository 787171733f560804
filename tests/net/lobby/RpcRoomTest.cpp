/*
 * Checks the lobby's requests and its answer to a map change, with the test playing the gate. The
 * constructor spawns the player data, logs in through the scripted peer and so leaves a session on
 * which RpcRoom can send. Tests then call a room method and read the request, or send a change and
 * look at the global match settings.
 */
#include "app/config/ServerGameConfig.h"
#include "app/player/PlayerDataManager.h"
#include "app/progress/LocalDB.h"
#include "net/ScriptedLogin.h"
#include "net/lobby/RoomCode.h"
#include "net/lobby/RpcRoom.h"
#include "protocol/Rooms.pb.h"
#include "support/AppTest.h"

namespace {

/// Logged in to a gate that the test plays.
class RpcRoomTest : public AppTest {
protected:
    RpcRoomTest() {
        // A map change loads this scene. An empty one will do, since only its name is checked.
        engine::Scenes::Register("SampleScene", [] {});
        Spawn<PlayerDataManager>();
        LogInTo(gate);
    }

    ScriptedPeer gate{[this] { Step(); }};
    Ref<RpcRoom> room = Spawn<RpcRoom>();
};

TEST_F(RpcRoomTest, ARoomCodeIsItsIdInHexadecimalBackwards) {
    // 6699 is 0x1A2B, read backwards B2A1. A negative id counts as unsigned 64-bit: -2 is
    // FFFFFFFFFFFFFFFE, so its E comes first.
    EXPECT_EQ(RoomCode::FromId(6699), "B2A1");
    EXPECT_EQ(RoomCode::FromId(-2), "EFFFFFFFFFFFFFFF");

    // Case does not matter, and a code that is empty, has a character that is no hexadecimal digit
    // or runs past 16 digits is sent as id 0.
    for (const auto& [code, id] :
         {std::pair{"b2a1", 6699}, {"1A2B", 45729}, {"", 0}, {"12G4", 0}, {"1-", 0}, {"10000000000000000", 0}}) {
        room->JoinRoom(code);
        EXPECT_EQ(gate.Expect<C2G_JoinCustomGameReq>().gameroomid(), id) << code;
    }
    // Backwards this is 0x8000000000000000, the lowest signed 64-bit number, for which no request
    // goes out.
    room->JoinRoom("0000000000000008");
    EXPECT_EQ(gate.Next(), nullptr);
}

TEST_F(RpcRoomTest, AQuickMatchCarriesWhatIsWorn) {
    LoadServedTables();
    LocalDB::UpdateSelectEquip("Crown", EquipType::Hat);
    room->QuickMatch(1);
    const auto request = gate.Expect<C2G_StartPreCreateGameMatch>();
    EXPECT_EQ(request.config().ShortDebugString(), "gameMode: 1");
    EXPECT_GT(request.bundle().hat(), 0);
    EXPECT_EQ(request.bundle().hat(), XGlobal::Instance->GetHatIdxByName("Crown"));
}

TEST_F(RpcRoomTest, AMapChangeSetsTheRoomUpAndLoadsTheMatch) {
    MP2C_MapChange change;
    change.set_gameroomid(6699);
    change.mutable_config()->set_gamemode(1);
    expectedErrors = 1;
    gate.Send(change); // It has no map.
    EXPECT_EQ(ServerGameConfig::ins.GameRoomID, 0);

    XGlobal::Instance->gameResult = 1;
    change.mutable_mapinfo()->set_randomseed(42);
    XGlobal::matchType = MatchType::QuickMatch; // Left over, as when an invitation is accepted after a quick match.
    change.mutable_config()->set_matchtype(static_cast<int>(MatchType::JoinRoom));
    gate.Send(change);
    EXPECT_EQ(engine::Scenes::CurrentName(), "SampleScene");
    EXPECT_EQ(ServerGameConfig::ins.GameRoomID, 6699);
    EXPECT_EQ(ServerGameConfig::ins.mSeed, 42);
    EXPECT_EQ(XGlobal::matchType, MatchType::JoinRoom);
    EXPECT_EQ(XGlobal::gameMode, GameMode::Rariredo);
    EXPECT_EQ(XGlobal::Instance->gameResult, -1);

    LoginHelper::ins.JoinCustomGame(1); // Not from inside a match.
    EXPECT_EQ(gate.Next(), nullptr);
}

} // namespace
