/*
 * Pairs calls with their replies and passes the server's own calls on. A call waits in _request
 * under its id until PushResponse or UpdateTimeOut removes it and runs its callback. Changes of
 * the socket's status are recorded here first and then passed to the GatewayServer, which logs in
 * or reconnects.
 */
#include "net/rpc/RpcClient.h"

#include "app/config/DevConfig.h"
#include "app/global/XGlobal.h"
#include "core/bus/MsgFacade.h"
#include "core/objects/EventSystem.h"
#include "core/time/LogicTime.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "net/rpc/GatewayServer.h"
#include "net/rpc/RpcRecords.h"

using namespace engine;
using Status = RpcTcpSocket::Status;

namespace {

constexpr int kFramesBetweenDisconnects = 20;

void SetServerClock(const rpc::Protocol& protocol) {
    // An unset timestamp reads as 0 and must not move the clock.
    if (protocol.timestamp() > 0) Logic::Utils::SetCurrentServerTime(protocol.timestamp());
}

void EnterMatch(const MathOK& match) {
    // A match without a usable port or room is ignored, leaving the globals and the scene as they
    // are.
    if (match.port <= 0 || match.vid < 0) return;
    XGlobal& global = *XGlobal::Instance;
    global.ip = match.ip;
    global.port = match.port;
    global.room_vid = std::to_string(match.vid);
    global.room_rid = std::to_string(match.rid);
    global.token = match.token;
    global.gameResult = -1;
    // Loaded last, so the globals already describe this match when the scene opens.
    Scenes::Load("SampleScene");
}

/// The calls that the client answers itself, whose services all begin with an "l".
void CallBuiltIn(const std::string& method, std::string_view content) {
    rpc::Protocol call;
    if (!call.ParseFromArray(content.data(), static_cast<int>(content.size()))) return;
    // Set before the type test, so a call that is not JSON still corrects the clock.
    SetServerClock(call);
    if (call.type() != kJsonProtocol) return;

    if (method == "T1_SkerryMatchSuccess") return EnterMatch(MathOK::FromJson(call.json()));
    if (method == "T1_SkerryMatchError") return Log::Info("match eror");
    if (method == "QueryRoomRet") return MsgFacade::SendMsg(MsgType::QueryRoomRet, QueryRoomRet::FromJson(call.json()));
}

} // namespace

void Logic::EnsureRpcClient() {
    RpcClient::ins();
}

void RpcClient::Disconnect(bool force) {
    // After a disconnect in frame 100, unforced ones are ignored up to frame 120 and work again
    // from 121. A forced one passes at any time and restarts the count.
    if (!force && Time::FrameCount() - nframe_dis <= kFramesBetweenDisconnects) return;
    socket.Terminal();
    nframe_dis = Time::FrameCount();
}

void RpcClient::TryCheckConnection() const {
    if (!IsConnected() && GatewayServer::ins) GatewayServer::ins->CheckStatus();
}

void RpcClient::ResetForHotUpdate() {
    nframe_dis = 0;
    // Set directly and not through OnTcpStatusChange, so the gateway is not told and schedules no
    // reconnect. Pending calls stay in _request.
    _Status = Status::Disconnected;
    tick = 0;
}

void RpcClient::SetTrustMe(const std::string& text) {
    if (IsConnected()) socket.SetTruseMeString(text);
}

void RpcClient::Send(std::string service, std::string method, const rpc::Protocol& argument, RpcCallback callback) {
    // Without a connection the callback runs before Send returns, so the caller's state must be
    // ready for it by then.
    if (!IsConnected()) return callback(RpcRespone::TimedOut());
    const auto request =
        std::make_shared<ClientRpcWrapper>(std::move(service), std::move(method), argument, std::move(callback));
    // Registered before it is sent, so that even the quickest reply finds it.
    _request[request->id] = request;
    socket.SendRequest(*request);
}

void RpcClient::SendResponse(uint32_t id, std::string content) {
    if (IsConnected()) socket.SendResponse({id, std::move(content)});
}

void RpcClient::UpdateTimeOut(float elapsed) {
    // The map is copied but the requests are shared pointers, so the time is taken off the real
    // ones. The copy also keeps each request alive and the loop valid while entries are erased.
    for (const auto& [id, request] : std::map(_request)) { // A callback may send another.
        request->time -= elapsed;
        if (request->time > 0) continue;
        request->InVoke(RpcRespone::TimedOut());
        _request.erase(id);
    }

    tick += elapsed;
    // While there is no connection the tick keeps growing, and OnTcpStatusChange gives it a new
    // start value on connecting.
    if (tick <= DevConfig::TimeTickForRPC || !IsConnected() || _Status != Status::Connected) return;
    tick = 0;
    SendRequest("rpc", "tick", "", [] {});
}

void RpcClient::OnTcpStatusChange(Status status) {
    // A head start of 1 to 18 s spreads the first keep-alives of clients that connected together.
    if (status == Status::Connected) tick = Random().Range(0.0f, 15.0f) - Random().Range(-3.0f, -1.0f);
    // Only the loss of a working connection clears the tick. A repeated Disconnected leaves it
    // alone.
    if (status == Status::Disconnected && _Status == Status::Connected) tick = 0;
    // Stored before the gateway is told, since its handlers call back into this client, for the
    // login among others.
    _Status = status;

    const Ref<GatewayServer> gateway = GatewayServer::ins;
    // The channel works without a gateway, but then nothing here logs in or reconnects.
    if (!gateway) return;
    if (status == Status::Connected) gateway->OnServerConnected();
    if (status == Status::ConnectFaild) gateway->OnServerConnectFaild();
    if (status == Status::Disconnected) gateway->OnServerDisconnected();
}

void RpcClient::PushResponse(uint32_t id, RpcRespone reply) {
    if (reply.protocol) SetServerClock(*reply.protocol);
    // Taken out of the map before its callback runs, so a duplicate reply finds nothing and the
    // callback may send new calls freely.
    const auto pending = _request.extract(id);
    if (!pending) return;
    // Turns the arrival time into the round trip: sent at 1000000 and answered at 1000250 gives
    // 250 ms.
    reply.timesend -= pending.mapped()->ts;
    pending.mapped()->InVoke(reply);
}

void RpcClient::PushResponse(uint32_t id, std::string_view content) {
    // A reply that comes after its call timed out is dropped here without being decoded.
    if (!_request.contains(id)) return;
    PushResponse(
        id,
        {.protocol = Decode<rpc::Protocol>(content), .ok = true, .timesend = Logic::Utils::GetTimestampMiliseconds()});
}

void RpcClient::PushRequest(const std::string& service, const std::string& method, std::string_view content) {
    if (service.starts_with('l')) return CallBuiltIn(method, content);
    // A service called Chat is looked up as Services.Chat, while any name with a small l at the
    // front has been handled above.
    CallService("Services." + service, method, content);
}

void RpcClient::CallService(const std::string& key, const std::string& method, std::string_view content) {
    // Each service is created on its first call and kept for later ones. An unknown key is not
    // remembered, so every call to it tries again and warns again.
    if (!services.contains(key)) {
        auto service = RpcService::Create(key);
        if (!service) return Log::Warning("UnKnown services:{}", key);
        services[key] = std::move(service);
    }
    const auto call = Decode<rpc::Protocol>(content);
    if (call.type() != kJsonProtocol && call.type() != kBufferProtocol) return;
    Log::Warning("[Server Rpc Call]:{}.{} params----{}", key, method,
                 call.type() == kJsonProtocol ? call.json() : "pb");
}
