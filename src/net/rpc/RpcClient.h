#pragma once

#include <map>

#include "core/singletons/Singleton.h"
#include "net/rpc/ClientRpcWrapper.h"
#include "net/rpc/RpcService.h"
#include "net/rpc/RpcTcpSocket.h"

/// Named calls over the framed RPC channel, and the calls that its server makes in turn. Main thread only.
/// `GatewayServer` connects it and drives its clock; no scene holds one, so in the game it stays idle.
class RpcClient : public Singleton<RpcClient> {
public:
    bool IsConnected() const { return socket.IsConnected(); }
    void Connect(const std::string& ip, int port) { socket.Connect(ip, port); }
    /// Unless forced, at most once in 20 frames.
    void Disconnect(bool force);
    void TryCheckConnection() const;
    void ResetForHotUpdate();
    void SetTrustMe(const std::string& text);

    /// While not connected, the callback gets its time-out before this returns.
    void SendRequest(std::string service, std::string method, std::string json, RpcCallback callback) {
        Send(std::move(service), std::move(method), JsonProtocol(std::move(json)), std::move(callback));
    }
    template <std::derived_from<google::protobuf::Message> Message>
    void SendRequest(std::string service, std::string method, const Message& message, RpcCallback callback) {
        Send(std::move(service), std::move(method), BufferProtocol(Encode(message)), std::move(callback));
    }
    void SendResponse(uint32_t id, std::string content);

    /// Times requests out and keeps the connection alive.
    void UpdateTimeOut(float elapsed);

    // From the transport.
    void OnTcpStatusChange(RpcTcpSocket::Status status);
    void PushResponse(uint32_t id, RpcRespone reply);
    void PushResponse(uint32_t id, std::string_view content);
    void PushRequest(const std::string& service, const std::string& method, std::string_view content);

    template <class Message>
    static std::string Encode(const Message& message) {
        return BytesConverter::ProtoBufToBytes(message);
    }
    template <class Message>
    static Message Decode(std::string_view bytes) {
        return BytesConverter::BytesToProtoBuf<Message>(bytes);
    }

private:
    void Send(std::string service, std::string method, const rpc::Protocol& argument, RpcCallback callback);
    void CallService(const std::string& key, const std::string& method, std::string_view content);

    RpcTcpSocket socket;
    std::map<uint32_t, std::shared_ptr<ClientRpcWrapper>> _request;
    std::map<std::string, std::unique_ptr<RpcService>> services;
    RpcTcpSocket::Status _Status = RpcTcpSocket::Status::Disconnected;
    int64_t nframe_dis = 0;
    /// Seconds since the last keep-alive.
    float tick = 0;
};
