#pragma once

#include <memory>
#include <mutex>
#include <string>

class ClientRpcWrapper;

/// The RPC channel's one connection. Its operations are for the main thread; its socket completes on a thread of its
/// own, and reaches `RpcClient` only through `MainThread`. Any error ends the connection, and nothing is retried here.
class RpcTcpSocket {
public:
    enum class Status { Connecting = 1, Connected, ConnectFaild, Disconnected };

    /// The setting that holds the key which the server shares.
    static constexpr char kKeySetting[] = "rpcCipherKey";

    RpcTcpSocket();
    ~RpcTcpSocket();

    /// `ip` is a numeric address. Does nothing while connected or connecting.
    void Connect(const std::string& ip, int port);
    bool IsConnected() const;
    /// Disconnects, but lets an attempt to connect run on.
    void Terminal();

    /// A package that is too long is dropped; its caller learns of that by the time-out.
    void SendRequest(ClientRpcWrapper& request);
    void SendResponse(const ClientRpcWrapper& response);

    /// Derives this connection's send key from the server's text. One under 16 bytes fails every later request.
    void SetTruseMeString(std::string text);

    /// From any thread: hands a received package to `RpcClient`. Throws for one that does not decode.
    static void Deliver(std::string_view bytes);

private:
    struct Pool;
    struct Link;
    using LinkPtr = std::shared_ptr<Link>;

    void Enqueue(const ClientRpcWrapper& work);

    // All of these run under `_locker`.
    template <class Step>
    auto Completion(Step step);
    void _AsyncConnect(std::error_code error);
    void _CheckSend();
    void _CheckReceive();
    void _AsyncReceive(size_t count);
    void _Disconnect();
    void Close();
    void OnStatusChange(Status status);

    mutable std::mutex _locker;
    Status s = Status::Disconnected;
    bool fatal_error = false;
    /// Made by the first `Connect`, so that a game which never uses the channel pays no thread for it.
    std::unique_ptr<Pool> pool_;
    LinkPtr _socket;
};
