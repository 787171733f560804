/*
 * Calls the senders of BattleServer one after another and compares what arrives at the other end
 * of the connection. The constructor connects to a ScriptedPeer and answers the enter request,
 * then sets up the player whose id, name and position the events carry. For each table row the
 * test runs the sender, takes the next MPC2C_Brocast from the peer and checks account, channel and
 * payload, so a sender that sent nothing or sent twice would upset the rows.
 */
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/progress/ProgressKeys.h"
#include "net/ScriptedPeer.h"
#include "net/battle/BattleServer.h"
#include "net/battle/SyncablePlayer.h"
#include "net/session/BattleServerHelper.h"
#include "protocol/BrocastType.h"
#include "protocol/Hex.h"
#include "protocol/Match.pb.h"

using EnumType::OccupationType;
using enum ChannelType;

namespace {

// Two different bytes make the byte order visible: as a 64-bit field 0x0102 goes out as 02 01 and
// six zeros.
constexpr int32_t kMe = 0x0102;
constexpr int64_t kOther = 0x0304;

/// The senders alone, on a connection whose other end is the test's.
class BattleSendingTest : public RuntimeTest {
protected:
    BattleSendingTest() {
        BattleServerHelper::ins.OnConnectAsync(peer.Address(), 1, nullptr);
        // Takes the enter request off the connection, so that the first message the test expects
        // is an event.
        peer.Answer<C2MP_EnterMapReq>(MP2C_EnterMapAck());

        // Asleep, they neither log in nor enter a match.
        const auto asleep = SceneObject::Create("Asleep");
        asleep->SetActive(false);
        PlayerDataManager::ins = asleep->Add<PlayerDataManager>();
        PlayerDataManager::ins->roleData.AccountID = kMe;
        battle = asleep->Add<BattleServer>();
        battle->syncs = {asleep->Add<SyncablePlayer>()};
        battle->syncs[0]->id = kMe;
        // These end up as the last three floats of the player info: 1 is 00 00 80 3F, -2 is 00 00
        // 00 C0 and 0.5 is 00 00 00 3F.
        asleep->SetPosition({1, -2});
        asleep->SetZ(0.5f);
    }

    // The peer runs a client frame whenever it waits or sends, so both ends advance on the test's
    // own thread.
    ScriptedPeer peer{[this] { Step(); }};
    Ref<BattleServer> battle;
};

TEST_F(BattleSendingTest, EveryEventHasItsCodeFieldsAndChannel) {
    // One character but three bytes in UTF-8, E9 B9 85. The length of 3 in the first row thus
    // shows that strings are counted in bytes.
    ProgressKeys::kPlayerName.Set("鹅");
    XGlobal::SetEnableMicrophone(false);
    BattleServer& s = *battle;
    const std::string me = " 02 01 00 00 00 00 00 00 ", other = " 04 03 00 00 00 00 00 00 ";

    // The fields are the hexadecimal bytes after the event code. Some numbers are narrowed on the
    // way: 0x105 as a color leaves the single byte 05, and 0x18001 as a hat leaves 01 80. Where a
    // kind and a player id go together, the kind comes first.
    const struct {
        std::function<void()> send;
        int code;
        ChannelType channel;
        std::string fields;
    } events[] = {
        {[&] { s.SendPlayerInfo(kMe); }, 1, ExceptMe,
         me + "03 00 00 00 E9 B9 85  00 00 00 00  00 00 80 3F  00 00 00 C0  00 00 00 3F"},
        {[&] { s.SendChangeColor(0x105); }, 2, ToServer, "05"},
        {[&] { s.SendReportDeadBody(kOther); }, 3, ToServer, other},
        {[&] { s.SendVote(-1); }, 4, ToServer, "FF FF FF FF FF FF FF FF"},
        {[&] { s.SendChat(kMe, "hi"); }, 6, ExceptMe, me + "02 00 00 00 68 69"},
        {[&] { s.SendMonitorOn(); }, 7, ExceptMe, "01"},
        {[&] { s.SendMonitorOff(); }, 7, ExceptMe, "00"},
        {[&] { s.SendAnimator(); }, 8, ExceptMe, "00"},
        {[&] { s.SendFireAnimator(); }, 8, ExceptMe, "01"},
        {[&] { s.SendVoiceChat(kMe, "f"); }, 9, ExceptMe, me + "01 00 00 00 66"},
        {[&] { s.SendChangeHat(0x18001); }, 10, All, "01 80"},
        {[&] { s.SendChangeSkin(2); }, 11, All, "02 00"},
        {[&] { s.SendChangePet(3); }, 12, All, "03 00"},
        {[&] { s.SendWuKong(4); }, 13, ExceptMe, "04 00"},
        {[&] { s.SendSkill(5); }, 14, ExceptMe, "05 00"},
        {[&] { s.SendDetectedPlayer(1); }, 15, ExceptMe, "01 00 00 00"},
        {[&] { s.SendFinishTask(14); }, 16, ToServer, "0E 00 00 00"},
        {[&] { s.SyncTaskInfo(); }, 17, ToServer, ""},
        {[&] { s.SendElectric(4, 1); }, 18, ToServer, "04 01"},
        {[&] { s.SendReactor(1); }, 19, ToServer, "01"},
        {[&] { s.SendSabotage(1001); }, 20, ToServer, "E9 03 00 00"},
        {[&] { s.SendKill(EnumType::KillType::ZavodarKill, kOther); }, 21, ToServer, "03 00 00 00" + other},
        {[&] { s.SendDoor(13); }, 22, All, "0D 00 00 00"},
        {[&] { s.SendEmergency(); }, 23, ToServer, ""},
        {[&] { s.SendGameReady(); }, 24, ToServer, ""},
        {[&] { s.SendRobCard(); }, 27, ToServer, ""},
        {[&] { s.SendEnterCleanRoom(16); }, 32, All, "10 00 00 00"},
        {[&] { s.SendOpenTheDoor(2); }, 33, All, "02 00 00 00"},
        {[&] { s.SendReactor2(1); }, 34, All, "01 00 00 00"},
        {[&] { s.SendEatDeadBody(kOther); }, 35, All, other},
        {[&] { s.SendMute(kOther); }, 36, All, other},
        {[&] { s.SendMicrophone(); }, 37, All, "00 01"},
        {[&] { s.SendAssassinKill(kOther, OccupationType::Sheriff); }, 38, ToServer, "05 00 00 00" + other},
        {[&] { s.SendThiefSkill(kOther, 1); }, 39, All, "01 00 00 00" + other},
        {[&] { s.SendNeutralWin(OccupationType::Dove); }, 40, All, "CA 00 00 00"},
        {[&] { s.SendZavodarKill(kOther); }, 41, All, other},
        {[&] { s.SendVultureKill(kOther); }, 42, All, other},
    };
    for (const auto& [send, code, channel, fields] : events) {
        SCOPED_TRACE(code);
        send();
        const auto envelope = peer.Expect<MPC2C_Brocast>();
        EXPECT_EQ(envelope.accountid(), kMe);
        EXPECT_EQ(envelope.channel(), static_cast<int>(channel));
        // The code is a little-endian 32-bit number. Its low byte is put before three zeros, which
        // is enough because the codes in the table end at 42.
        EXPECT_EQ(envelope.info(), static_cast<char>(code) + Bytes("00 00 00 " + fields));
    }
}

} // namespace
