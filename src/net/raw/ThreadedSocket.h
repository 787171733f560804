#pragma once

#include <memory>
#include <thread>

#include "core/threading/ThreadSafeQueue.h"
#include "net/raw/SocketClient.h"
#include "net/raw/XOREncrypt.h"

/// What the TCP and UDP sockets share: a thread that sends, one that receives, and a queue for each. A message is its
/// length in four bytes, then its scrambled payload. Any failure is logged and ends the connection for good.
class ThreadedSocket : public SocketClient {
public:
    /// Blocks while it connects. A socket starts once.
    bool Startup(const std::string& ip, int port) override;
    void AddSendMsg(Logic::MsgStreamPtr message) override;
    Logic::MsgStreamPtr PickOneMsg() override { return _recvQueue.Dequeue(); }
    /// A derived class calls it in its destructor, since the threads run that class's code.
    void Terminal() override;

protected:
    struct Kind {
        bool datagrams;
        /// Every payload is shorter.
        int MAX_VALID_BUFFER_LEN;
        int receiveBufferBytes;
        // As the log names them.
        const char* server;
        const char* threads;
        const char* errors;
    };
    static constexpr int kHeadBytes = 4;

    explicit ThreadedSocket(const Kind& kind);
    ~ThreadedSocket() override;

    /// On the receiving thread: waits for the next message. Null for one that is to be ignored.
    virtual Logic::MsgStreamPtr Receive() = 0;
    /// Waits for some bytes, or one datagram; 0 once the connection is over.
    size_t ReadSome(std::span<uint8_t> into);
    bool IsRunning() const { return isConnected && _thread_running; }

    XOREncrypt scrambler_;

private:
    struct Inner;

    bool Connect(const std::string& ip, int port);
    void SendLoop();
    void Send(Logic::ByteSpan payload);
    void ReceiveLoop();

    Kind kind_;
    std::unique_ptr<Inner> _inner_socket;
    ThreadSafeQueue<Logic::MsgStreamPtr> _sendQueue;
    ThreadSafeQueue<Logic::MsgStreamPtr> _recvQueue;
    std::atomic<bool> _thread_running = true;
    std::thread t_send;
    std::thread t_recv;
};

class TcpSocket final : public ThreadedSocket {
public:
    TcpSocket();
    ~TcpSocket() override { Terminal(); }

private:
    Logic::MsgStreamPtr Receive() override;
    bool ReadExactly(std::span<uint8_t> into);
    /// Marks the socket down, and logs why unless it is being closed anyway.
    std::nullptr_t Fail(std::string_view why);
};

class UdpSocket final : public ThreadedSocket {
public:
    UdpSocket();
    ~UdpSocket() override { Terminal(); }

    void Tick(float /*elapsed*/) {}
    /// UDP has no handshake: this is the only sign that a server is there.
    bool HasHeardServer() const { return _IsConnected; }

private:
    Logic::MsgStreamPtr Receive() override;

    Logic::Bytes datagram_;
    std::atomic<bool> _IsConnected = false;
};
