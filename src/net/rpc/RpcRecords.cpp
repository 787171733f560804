/*
 * Converts call arguments between structs and JSON text, with the keys written by hand on the way
 * out and a field list per record on the way in.
 */
#include "net/rpc/RpcRecords.h"

#include "app/config/JsonFields.h"
#include "app/player/PlayerRecords.h"

namespace {

template <class Record>
Record Read(std::string_view text, const JsonFields<Record>& fields) {
    // Default-constructed first, so the fields are read over the struct's own initial values.
    Record record;
    ReadFields(ParseDocument(text), fields, record);
    return record;
}

} // namespace

std::string Login::ToJson() const {
    return Json{{"uuid", uuid}, {"password", password}, {"ds", ds}}.dump();
}

std::string QueryRoom::ToJson() const {
    return Json{{"room_id", room_id}, {"is_private", is_private}, {"GameMode", GameMode}}.dump();
}

QueryRoomRet QueryRoomRet::FromJson(std::string_view text) {
    using R = QueryRoomRet;
    return Read<R>(text, {JSON_FIELD(R, ret), JSON_FIELD(R, is_private), JSON_FIELD(R, vid)});
}

MathOK MathOK::FromJson(std::string_view text) {
    using R = MathOK;
    // A member of the struct is read only if it is listed here.
    return Read<R>(text, {JSON_FIELD(R, ip), JSON_FIELD(R, port), JSON_FIELD(R, vid), JSON_FIELD(R, rid),
                          JSON_FIELD(R, token), JSON_FIELD(R, timestamp)});
}

// A free function, because the header only forward-declares `CustomRoom`.
CustomRoom CustomRoomFromJson(std::string_view text) {
    using R = CustomRoom;
    return Read<R>(text, {JSON_FIELD(R, ret), JSON_FIELD(R, rid), JSON_FIELD(R, ip), JSON_FIELD(R, port),
                          JSON_FIELD(R, vid), JSON_FIELD(R, token)});
}
