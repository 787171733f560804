#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/Messages.h"

/// One player of a room. The cosmetics and the colour are positions in `XGlobal`'s tables.
struct UserInfo {
    std::string UserName;
    int RoomIndex = 0; ///< 0 for the room's owner.
    bool isBot = false;
    int teamId = 0;
    int64_t AccountID = 0;
    float Score = 0;
    int Rank = 0;
    int Hat = 0;
    int Skin = 0;
    int Pet = 0;
    int Color = 0;
};

/// The signed-in player.
struct RoleData {
    UserInfo info;         ///< The player's own entry in the current room.
    int64_t AccountID = 0; ///< 0 until the gate has sent the player's record.
    std::string Name;
    int rankScore = 0;
    int protectScore = 0;
    int protect = 0;
    int credit = 0;
    int NoramlFininshCount = 0;
    int RankFininshCount = 0;
    int headIndex = 0;
    int likesCount = 0;
    int64_t roomId = 0;
};

/// One chat line.
struct ChatData {
    int typeId = 0;  ///< A `ChatType`.
    std::string msg; ///< A player's own words, to be shown literally; only a world invitation's is markup.
    std::shared_ptr<C_FriendData> friendData; ///< The sender.
    int64_t time = 0;
    int64_t param = 0; ///< Of a friend line, the receiver's account; of a world line, an invitation's key or 0.
};

/// The room service's answer to a request to join or create a room.
struct CustomRoom {
    std::string ret; ///< "ok" when the room can be joined.
    std::string rid;
    std::string ip;
    int port = 0;
    std::string vid;
    int token = 0;
};

struct WorldInviteData {
    int64_t GateTeamActorID = 0;
    int MatchType = 0;
    int64_t Key = 0; ///< Matches a world line's `param`.
};

struct PushIdolData {
    UserInfo info;
    std::string str;
};
