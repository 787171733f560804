/*
 * Turns each battle action into one packet, a code followed by its fields, and hands it to
 * BattleServerHelper with a sender and a channel. Most methods go through Send, which signs with
 * the account id; SendPlayerInfo names its sender itself. The casts in the calls fix how wide each
 * number goes out, so changing a type or an order here changes the packet, and whatever reads it
 * must change too. Nothing is kept between calls.
 */
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "net/battle/BattleServer.h"
#include "net/battle/SyncablePlayer.h"
#include "net/session/BattleServerHelper.h"
#include "protocol/Packet.h"

using enum ChannelType;

namespace {

/// Each field's type is its width on the wire.
void SendAs(int64_t sender, ChannelType channel, BrocastType code, const auto&... fields) {
    // The fold writes the fields from left to right, so the order of the arguments is the order in
    // the packet.
    Packet packet(code);
    (packet.Write(fields), ...);
    BattleServerHelper::ins.SendBrocastMsg(sender, packet.CloneBytes(), channel);
}

// The account id is read afresh at each call, so roleData must be filled in before anything is
// sent.
void Send(ChannelType channel, BrocastType code, const auto&... fields) {
    SendAs(PlayerDataManager::ins->roleData.AccountID, channel, code, fields...);
}

} // namespace

// The id serves both as the sender and as the first field. The player must already be known to
// GetSyncablePlayer, since the result is used unchecked for the position.
void BattleServer::SendPlayerInfo(int64_t self_id_in_room) {
    const SceneObject& self = GetSyncablePlayer(self_id_in_room)->Object();
    SendAs(self_id_in_room, ExceptMe, BrocastType::SyncPlayerInfo, self_id_in_room, PlayerDataManager::StoredName(), "",
           self.Position().x, self.Position().y, self.Z());
}

void BattleServer::SendChangeColor(int colorInt) {
    // One byte holds 0 to 255; a larger number would wrap, 256 to 0.
    Send(ToServer, BrocastType::SyncChangeColor, static_cast<uint8_t>(colorInt));
}

void BattleServer::SendChangeHat(int hat) {
    // Hats, skins and pets go out as signed 16-bit numbers, so a negative value keeps its sign,
    // but an id above 32767 would not survive.
    Send(All, BrocastType::SyncChangeHat, static_cast<int16_t>(hat));
}

void BattleServer::SendChangeSkin(int skin) {
    Send(All, BrocastType::SyncChangeSkin, static_cast<int16_t>(skin));
}

void BattleServer::SendChangePet(int pet) {
    Send(All, BrocastType::SyncChangePet, static_cast<int16_t>(pet));
}

void BattleServer::SendGameReady() {
    Send(ToServer, BrocastType::SyncGameReady);
}

void BattleServer::SendRobCard() {
    Send(ToServer, BrocastType::SyncRobCard);
}

void BattleServer::SendKill(EnumType::KillType Type, int64_t id) {
    // The kind of kill goes before the id, and keeps the width of its enum because it is not cast.
    Send(ToServer, BrocastType::SyncKill, Type, id);
}

void BattleServer::SendReportDeadBody(int64_t id) {
    Send(ToServer, BrocastType::SyncReportDeadBody, id);
}

void BattleServer::SendEmergency() {
    Send(ToServer, BrocastType::SyncEmergency);
}

void BattleServer::SendVote(int64_t id) {
    Send(ToServer, BrocastType::SyncVote, id);
}

void BattleServer::SendChat(int64_t id, const std::string& content) {
    Send(ExceptMe, BrocastType::SyncChat, id, content);
}

void BattleServer::SendVoiceChat(int64_t id, const std::string& url) {
    Send(ExceptMe, BrocastType::SyncVoiceChat, id, url);
}

void BattleServer::SendMicrophone() {
    // Both switches travel together, so a change to either one sends the state of both.
    Send(All, BrocastType::SyncMicrophone, XGlobal::enableMicrophone(), XGlobal::enableSpeaker());
}

void BattleServer::SendFinishTask(int id) {
    Send(ToServer, BrocastType::SyncFinishTask, id);
}

void BattleServer::SyncTaskInfo() {
    Send(ToServer, BrocastType::SyncTaskInfo);
}

void BattleServer::SendSabotage(int id) {
    Send(ToServer, BrocastType::SyncSabotage, id);
}

void BattleServer::SendElectric(int index, int state) {
    // Index and state take a byte each, in that order.
    Send(ToServer, BrocastType::SyncElectric, static_cast<uint8_t>(index), static_cast<uint8_t>(state));
}

void BattleServer::SendReactor(int state) {
    Send(ToServer, BrocastType::SyncReactor, static_cast<uint8_t>(state));
}

void BattleServer::SendReactor2(int param) {
    // Unlike SendReactor, this one sends the whole int and uses the channel All.
    Send(All, BrocastType::SyncReactor2, param);
}

void BattleServer::SendDoor(int param) {
    Send(All, BrocastType::SyncDoor, param);
}

void BattleServer::SendOpenTheDoor(int param) {
    Send(All, BrocastType::SyncOpenTheDoor, param);
}

void BattleServer::SendEnterCleanRoom(int param) {
    Send(All, BrocastType::SyncEnterCleanRoom, param);
}

void BattleServer::SendMonitorOn() {
    // On and off share one code and differ only in the byte, 1 here and 0 in SendMonitorOff. The
    // braces make it a uint8_t; a bare 1 would go out as an int.
    Send(ExceptMe, BrocastType::SyncMonitoron, uint8_t{1});
}

void BattleServer::SendMonitorOff() {
    Send(ExceptMe, BrocastType::SyncMonitoron, uint8_t{0});
}

void BattleServer::SendAnimator() {
    // Shares its code with SendFireAnimator; the byte, 0 here and 1 there, tells the two
    // animations apart.
    Send(ExceptMe, BrocastType::SyncAnimator, uint8_t{0});
}

void BattleServer::SendFireAnimator() {
    Send(ExceptMe, BrocastType::SyncAnimator, uint8_t{1});
}

void BattleServer::SendEatDeadBody(int64_t Id) {
    Send(All, BrocastType::SyncEatDeadBody, Id);
}

void BattleServer::SendMute(int64_t Id) {
    Send(All, BrocastType::SyncMute, Id);
}

void BattleServer::SendAssassinKill(int64_t id, EnumType::OccupationType Type) {
    // The type is written before the id, the reverse of the parameters. SendThiefSkill does the
    // same.
    Send(ToServer, BrocastType::SyncAssassinKill, Type, id);
}

void BattleServer::SendThiefSkill(int64_t Id, int Type) {
    Send(All, BrocastType::SyncThief, Type, Id);
}

void BattleServer::SendNeutralWin(EnumType::OccupationType occupationType) {
    Send(All, BrocastType::SyncNeutralWin, occupationType);
}

void BattleServer::SendZavodarKill(int64_t Id) {
    Send(All, BrocastType::SyncZavodarKill, Id);
}

void BattleServer::SendVultureKill(int64_t Id) {
    Send(All, BrocastType::SyncVultureKill, Id);
}

void BattleServer::SendWuKong(int change) {
    Send(ExceptMe, BrocastType::SyncWuKong, static_cast<int16_t>(change));
}

void BattleServer::SendSkill(int skill) {
    Send(ExceptMe, BrocastType::SyncSkill, static_cast<int16_t>(skill));
}

void BattleServer::SendDetectedPlayer(int state) {
    // The state stays a full int, where SendSkill and SendWuKong narrow theirs to 16 bits.
    Send(ExceptMe, BrocastType::SyncDetectededPlayer, state);
}
