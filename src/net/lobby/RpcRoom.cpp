/*
 * Passes a player's request for a room to `LoginHelper` and, once a map change arrives, stores the
 * room's data and loads the game scene. The request methods return without waiting for a room.
 * `MapChange` is registered with `MsgListener` from `OnEnable` to `OnDisable`, and the singletons
 * it fills carry the data across the change of scene.
 */
#include "net/lobby/RpcRoom.h"

#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/progress/LocalDB.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "net/lobby/RoomCode.h"
#include "net/session/LoginHelper.h"
#include "net/session/MsgListener.h"
#include "protocol/Rooms.pb.h"

using namespace engine;

void RpcRoom::OnEnable() {
    MsgListener::AddListener(ListenerType::MP2C_MapChange, {this, &RpcRoom::MapChange});
}

void RpcRoom::OnDisable() {
    // Names the same object and method as `OnEnable`, which is how the entry is identified.
    MsgListener::RemoveListener(ListenerType::MP2C_MapChange, {this, &RpcRoom::MapChange});
}

void RpcRoom::CreateRoom(int gameMode) {
    GameBaseConfig config;
    config.set_gamemode(gameMode);
    LoginHelper::ins.CreateRoom(config);
}

void RpcRoom::QuickMatch(int gameMode) {
    const XGlobal& tables = *XGlobal::Instance;
    // The equipment is saved by name, while the request carries its index in the tables.
    LoginHelper::ins.StartMatch(gameMode, tables.GetHatIdxByName(LocalDB::GetSelectEquip(EquipType::Hat)),
                                tables.GetSkinIdxByName(LocalDB::GetSelectEquip(EquipType::Skin)),
                                tables.GetPetIdxByName(LocalDB::GetSelectEquip(EquipType::Pet)));
}

void RpcRoom::JoinRoom(std::string_view vid) {
    const std::optional<int64_t> id = RoomCode::ToId(vid);
    if (!id) Log::Error("[RpcRoom] \"{}\" is no room code", vid);
    // Sixteen digits with the top bit set parse to a negative id, for which no request is sent.
    // "F" followed by fifteen zeros is 15 and goes out.
    if (id.value_or(0) >= 0) LoginHelper::ins.JoinCustomGame(id.value_or(0));
}

void RpcRoom::MapChange(const MP2C_MapChange& change) {
    // Checked before anything is stored, so a bad message leaves the previous room's data whole.
    if (!change.has_mapinfo() || !change.has_config()) throw std::runtime_error("a map change without map or mode");

    ServerGameConfig& room = ServerGameConfig::ins;
    room.mMapId = change.mapinfo().mapid();
    room.mSeed = change.mapinfo().randomseed();
    room.mGameMode = change.config().gamemode();
    room.mMatchType = change.config().matchtype();
    room.CreateGameMode = change.creategamemode();
    room.GameRoomID = change.gameroomid();

    XGlobal& global = *XGlobal::Instance;
    global.room_vid = std::to_string(room.mMapId);
    global.room_rid = std::to_string(PlayerDataManager::ins->roleData.roomId);
    // Clears the outcome of the match before, so that it does not carry over into this one.
    global.gameResult = global.gameReason = -1;
    global.gameWinId = 0;
    XGlobal::gameMode = static_cast<GameMode>(room.mGameMode);
    // An invitation leads into a custom room past the lobby's buttons, which otherwise say what kind of match it is.
    if (room.mMatchType == static_cast<int>(MatchType::JoinRoom)) XGlobal::matchType = MatchType::JoinRoom;

    // Comes last, when all that the scene may read has been stored.
    Scenes::Load("SampleScene");
}
