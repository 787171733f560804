#pragma once

#include <cstdint>

/// What a player's friends see of them.
enum class ActorOnlineState : int32_t {
    None = -2,
    OffLine = -1,
    EnterRoom = 1,
    InGaming = 3,
    Matching = 4,
    Idle = 100,
};

enum class ChatType : int32_t { WorldChat = 0, FriendChat = 1, RoomChat = 2, TeamChat = 3 };
