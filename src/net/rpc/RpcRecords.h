#pragma once

#include <string>
#include <string_view>

// The records that travel as a call's JSON argument. Reading throws for a text that is no such record.

struct CustomRoom;

struct Login {
    std::string uuid;
    std::string password;
    int ds = 5;

    std::string ToJson() const;
};

struct QueryRoom {
    std::string room_id;
    int is_private = 0;
    int GameMode = 0;

    std::string ToJson() const;
};

struct QueryRoomRet {
    int ret = 0;
    int is_private = 0;
    std::string vid;

    static QueryRoomRet FromJson(std::string_view text);
};

/// A match has been made.
struct MathOK {
    std::string ip;
    int port = 0;
    int vid = 0;
    int rid = 0;
    int token = 0;
    int timestamp = 0;

    static MathOK FromJson(std::string_view text);
};

CustomRoom CustomRoomFromJson(std::string_view text);
