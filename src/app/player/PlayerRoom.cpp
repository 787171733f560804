#include <algorithm>

#include "app/config/ServerGameConfig.h"
#include "app/player/FirstWhere.h"
#include "app/player/PlayerDataManager.h"
#include "core/bus/MsgFacade.h"
#include "core/ports/MatchVoice.h"
#include "net/battle/BattleServer.h"
#include "protocol/Match.pb.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"

namespace {

UserInfo ToUserInfo(const GamerInfo& gamer) {
    const GamerBundle& bundle = gamer.bundle();
    return {
        .UserName = bundle.name(),
        .RoomIndex = gamer.idinroom(),
        .isBot = gamer.isbot() == 1,
        .teamId = gamer.teamid(),
        .AccountID = bundle.accountid(),
        .Hat = bundle.hat(),
        .Skin = bundle.skin(),
        .Pet = bundle.pet(),
        .Color = gamer.color(),
    };
}

} // namespace

bool PlayerDataManager::IsInMatch() {
    return static_cast<bool>(BattleServer::ins);
}

void PlayerDataManager::GamerEnterRoom(const MP2C_FirstEnterMap& push) {
    roleData.roomId = push.roomid();
    for (const GamerInfo& gamer : push.gamers()) {
        if (gamer.has_bundle() && gamer.bundle().accountid() == roleData.AccountID) setMyPlayer(gamer);
        AddPlayer(gamer);
    }
}

void PlayerDataManager::GamerJoinRoom(const MP2C_GamerEnterMap& push) {
    if (!push.gamer().has_bundle()) return;
    AddPlayer(push.gamer());
    if (BattleServer::ins) BattleServer::ins->JoinGame(push.gamer().bundle().accountid());
}

void PlayerDataManager::Actor_LeaveGame(const MP2C_LeaveGame& push) {
    RemovePlayer(push.accountid());
}

void PlayerDataManager::SyncGamerState(const MP2C_SyncGameState& push) {
    ServerGameConfig::ins.mServerGameState = push.gamestate();
}

void PlayerDataManager::SyncMasterChange(const MP2C_SyncMasterChange& push) {
    ServerGameConfig::ins.GameMaster = push.master();
    MsgFacade::SendMsg(MsgType::OnMasterChange);
}

void PlayerDataManager::setMyPlayer(const GamerInfo& gamer) {
    roleData.info = ToUserInfo(gamer);
    AddPlayer(gamer);
}

void PlayerDataManager::AddPlayer(const GamerInfo& gamer) {
    if (!gamer.has_bundle() || ContainsKey(gamer.bundle().accountid())) return;
    players.push_back(std::make_shared<UserInfo>(ToUserInfo(gamer)));
}

void PlayerDataManager::RemovePlayer(int64_t accountId) {
    std::erase(players, getPlayer(accountId));
}

std::shared_ptr<UserInfo> PlayerDataManager::getPlayer(int64_t accountId) const {
    return FirstWhere(players, [&](const UserInfo& player) { return player.AccountID == accountId; });
}

int PlayerDataManager::getPlayerIndex(int64_t accountId) const {
    const auto found = std::ranges::find(players, accountId, &UserInfo::AccountID);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

void PlayerDataManager::ClearPlayer() {
    players.clear();
    MatchVoice::Close();
}

void PlayerDataManager::LeaveRoom() {
    ClearPlayer();
    teamList.clear();
    ServerGameConfig::ins.ClearInviteList();
}

bool PlayerDataManager::IsTeamMaster() const {
    const auto me = getRoomPlayer(roleData.AccountID);
    return !me || me->ismaster() > 0;
}

int64_t PlayerDataManager::GetTeamMaster() const {
    const auto master = GetTeamMasterGamer();
    return master ? master->data().accountid() : roleData.AccountID;
}

std::shared_ptr<C_MatchGamer> PlayerDataManager::GetTeamMasterGamer() const {
    return FirstWhere(teamList, [](const C_MatchGamer& member) { return member.ismaster() > 0; });
}

std::shared_ptr<C_MatchGamer> PlayerDataManager::getRoomPlayer(int64_t accountId) const {
    return FirstWhere(teamList, [&](const C_MatchGamer& member) { return member.data().accountid() == accountId; });
}
