#pragma once

// Declares every message class without defining any. The definitions are split by route:
//   protocol/Login.pb.h    realm, gate handshake, heartbeat, kick
//   protocol/Account.pb.h  the player's own record
//   protocol/Social.pb.h   friends, likes, search, nearby players, chat
//   protocol/Rooms.pb.h    matchmaking, custom rooms, map change
//   protocol/Match.pb.h    the match server
// A field's accessors are its name in lower case. An absent nested message reads as defaults, so test `has_…`.

namespace google::protobuf {
class Message;
}

/// Any message of the session protocol.
using NetMessage = google::protobuf::Message;

#define MESSAGE(name, opcode) class name;
#include "protocol/OuterOpcode.def"
#undef MESSAGE
