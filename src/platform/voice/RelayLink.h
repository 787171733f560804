#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/voice/Sound.h"
#include "protocol/Messages.h"

namespace protocol {
class FrameSocket;
}

namespace voice {

/// A connection to the relay, opened with a request. It never throws: whatever goes wrong breaks it.
class RelayLink {
public:
    struct Answer {
        Result result = Result::Ok;
        std::string fileId;
        std::string clip;
    };

    static constexpr double kPatienceSeconds = 10;

    /// `address` is host:port.
    RelayLink(const std::string& address, const NetMessage& request);
    ~RelayLink();

    /// None while it is still awaited. One comes in the end, if only `Unreachable`.
    std::optional<Answer> PollAnswer();

    void Send(const NetMessage& message);
    /// Writes what was sent and reads what has come.
    void Exchange();
    /// The next message that was read, or null.
    std::unique_ptr<NetMessage> Next();
    bool IsBroken() const;

private:
    std::unique_ptr<protocol::FrameSocket> socket_;
    double deadline_;
};

} // namespace voice
