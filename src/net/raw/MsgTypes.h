/*
 * Numbers the message kinds on three levels, each enum's width being the width of its field on the
 * wire. A custom command names its kind in a second byte, and game logic adds a 16-bit number
 * after that.
 */
#pragma once

#include <cstdint>

// The kinds of message on the raw sockets. Only the ping has a body that this client knows.

namespace Logic {

// Entries without a number count on from the one before, so `CUSTOM_CMD` is 7. Inserting one in
// the middle shifts those behind it, up to the next explicit number, and breaks the exchange with
// the other side.
enum class MsgType : uint8_t {
    MIN = 5,
    NONE,
    CUSTOM_CMD,
    MMSTREAM_TEST_MSG,
    UPDATE_TRANSFORM,
    UPDATE_PLAYER_STATUS,
    GAME_PLAYER_INFO = 39,
    GAME_SYNC_CHAT = 55,
    GAME_SYNC_MONITORON,
    GAME_SYNC_MONITOROFF,
    PLAY_ANIMATOR,
    FIRE_ANIMATOR,
    GAME_SYNC_VOICE_CHAT,
    CHANGE_HAT,
    CHANGE_SKIN,
    CHANGE_PET,
    GAME_SYNC_VOICE_DATA,
    I_AM_WUKONG,
    SKILL,
    DETECTEDED_PLYAER,
    MAX = 255,
};

/// Follows `MsgType::CUSTOM_CMD`.
enum class CustomMsgType : uint8_t {
    // Starts at 1, so the 0 from a message that ends early matches no entry.
    none = 1,
    _game_logic_root_,
    you_are_host,
    kick_you_host,
    join_room,
    new_player_enter,
    player_leave,
    enter_room_error,
    ping,
    game_self_has_create = 16,
    udp_info = 26,
    player_status = 29,
    sync_state_machine = 47,
    report_dead_body = 50,
    vote,
    vote_result,
    finish_task,
    game_result,
    task_info,
    electric,
    reactor,
    vent,
    sabotage,
    kill,
    door,
    emergency,
    sync_total_time,
    sync_task_time,
    vote_end,
    change_color,
    game_ready,
    game_start,
    change_master,
    rob_card,
    voice_data,
    benchmark_first = 240,
    benchmark_datapack,
    max = 255,
};

/// Follows `CustomMsgType::_game_logic_root_`.
enum class MsgTypeGameLogic : int16_t { _invalid_, _min_, _none_, _max_ = 28671 };

} // namespace Logic
