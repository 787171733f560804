// `RpcRoom`'s other road to a room: a query over the RPC channel, whose answer leads to a join or a create.

#include "app/global/XGlobal.h"
#include "app/player/PlayerRecords.h"
#include "core/language/LanguageConfig.h"
#include "engine/base/Log.h"
#include "net/lobby/RpcRoom.h"
#include "net/rpc/RpcClient.h"
#include "net/rpc/RpcRecords.h"

namespace {

constexpr float kSendInterval = 0.2f;

enum QueryOutcome { kFound = 0, kFullOrNoneOpen = 1, kNoSuchRoom = 2 };

// Serves both join and create. A reply that is not ok or has no protocol is dropped, and no room
// is entered.
void EnterRoom(const RpcRespone& reply) {
    if (reply.ok && reply.protocol) XGlobal::Instance->JoinRoom(CustomRoomFromJson(reply.protocol->json()));
}

} // namespace

void RpcRoom::Awake() {
    MsgFacade::Register(this);
}

void RpcRoom::Start() {
    Every(kSendInterval, kSendInterval, &RpcRoom::UpdateRequest);
}

void RpcRoom::OnDestroy() {
    MsgFacade::DeRegister(this);
}

void RpcRoom::HandMsg(MsgType msg, const Payload& body) {
    if (msg == MsgType::QueryRoomRet && !body.IsEmpty()) QueryRoomResult(MsgFacade::Read<MsgType::QueryRoomRet>(body));
}

void RpcRoom::QueryRoom(const ::QueryRoom& query) {
    // There is one slot, so a newer request replaces one not yet sent. The empty lambda matters,
    // since `UpdateRequest` takes a null callback to mean no request. The query's result is
    // handled when it arrives as a message in `HandMsg`.
    pending_ = {"room", "query_room", query.ToJson(), [] {}};
}

void RpcRoom::QueryRoomResult(const QueryRoomRet& ret) {
    const bool isPrivate = ret.is_private == 1;
    if (isPrivate && ret.ret == kNoSuchRoom)
        return MsgFacade::SendMsg(MsgType::ShowTip, LanguageConfig::GetText("房间不存在"));
    if (isPrivate && ret.ret == kFullOrNoneOpen)
        return MsgFacade::SendMsg(MsgType::ShowTip, LanguageConfig::GetText("房间已满"));

    // A found room is joined by its `vid`. A public query with outcome 1 becomes a create below,
    // and one with outcome 2 still joins, with "0".
    pending_ = {"room", "join_room", ret.ret == kFound ? ret.vid : "0", &EnterRoom};
    if (ret.ret == kFullOrNoneOpen) {
        pending_.method = "create_room_idable_only";
        // Doubled braces are literal ones in fmt, so mode 3 gives {"is_private":0,"GameMode":3}.
        pending_.parameter = fmt::format(R"({{"is_private":0,"GameMode":{}}})", static_cast<int>(XGlobal::gameMode));
    }
    engine::Log::Info("parameter = {}, method{}", pending_.parameter, pending_.method);
}

void RpcRoom::UpdateRequest() {
    // While offline, the request stays in the slot and is tried again at the next tick.
    if (!RpcClient::ins()->IsConnected() || !pending_.cb) return;
    // Emptied before the send, so that a request goes out once and anything the callback queues is
    // kept.
    const PendingRequest request = std::exchange(pending_, {});
    RpcClient::ins()->SendRequest(request.service, request.method, request.parameter, request.cb);
}
