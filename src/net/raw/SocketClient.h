#pragma once

#include <atomic>
#include <string>

#include "net/raw/MsgStream.h"

/// A transport for the binary battle protocol. Nothing in the game opens one: a caller would start it with the match
/// server's address, post with `AddSendMsg` and poll `PickOneMsg` each frame.
class SocketClient {
public:
    SocketClient();
    virtual ~SocketClient() = default;

    /// The base throws: a kind that can send overrides it.
    virtual void AddSendMsg(Logic::MsgStreamPtr message);
    virtual void Terminal() {}
    virtual bool Startup(const std::string& /*ip*/, int /*port*/) { return false; }
    /// The oldest message received, or null.
    virtual Logic::MsgStreamPtr PickOneMsg() { return nullptr; }

    bool IsConnected() const { return isConnected; }
    void Disconnected() { isConnected = false; }
    /// The last round trip, in milliseconds.
    int Ping() const { return mPing; }
    void SendPingMsg(int /*unused*/ = 0);
    void SendServerPingResponseMsg();

    int pingMsgNum = 0;

protected:
    /// Answers or measures a ping. False for any other message.
    bool HandlePing(Logic::MsgStream& message);

    std::atomic<bool> isConnected = false;

private:
    std::atomic<int> mPing = 0;
    std::atomic<int64_t> mLastPingTime;
};

// The reliable-UDP kinds have no behaviour of their own.
class UdtSocket : public SocketClient {};
class kcpSocket : public SocketClient {};
class UdtImpl {};
