/*
 * Keeps a connection's ping going and measures the round trip. `SendPingMsg` notes the time, and
 * `HandlePing` takes the difference when the echo returns.
 */
#include "net/raw/SocketClient.h"

#include <stdexcept>

#include "engine/time/Time.h"

using engine::Time::UnixMillis;
using Logic::CustomMsgType;
using Logic::MsgStream;

namespace {

enum PingStarter : uint8_t { kClient, kServer };

Logic::MsgStreamPtr MakePing(PingStarter starter) {
    auto ping = MsgStream::Create(Logic::MsgType::CUSTOM_CMD, CustomMsgType::ping);
    ping->WriteByte(starter);
    return ping;
}

} // namespace

SocketClient::SocketClient() : mLastPingTime(UnixMillis()) {}

void SocketClient::AddSendMsg(Logic::MsgStreamPtr) {
    throw std::logic_error("This kind of socket cannot send");
}

void SocketClient::SendPingMsg(int) {
    auto ping = MakePing(kClient);
    // Reports the previous round trip, as this one is not yet known.
    ping->WriteInt32(mPing);
    mLastPingTime = UnixMillis();
    AddSendMsg(std::move(ping));
    ++pingMsgNum;
}

void SocketClient::SendServerPingResponseMsg() {
    AddSendMsg(MakePing(kServer));
}

bool SocketClient::HandlePing(MsgStream& message) {
    // Returns before reading a byte, so another handler finds the message untouched.
    if (!message.IsCustomCmd || message.CustomType() != CustomMsgType::ping) return false;
    if (message.Byte() != kClient) {
        SendServerPingResponseMsg();
    } else {
        const int64_t now = UnixMillis();
        // Sent at 1000 and echoed at 1045 gives 45. The exchange also restarts the clock.
        mPing = static_cast<int>(now - mLastPingTime.exchange(now));
    }
    return true;
}
