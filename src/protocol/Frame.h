#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/OuterOpcode.h"

// A frame is a 16-bit length, a 16-bit opcode and a protocol-buffer body. Both numbers are little-endian, and the
// length counts the opcode and the body.

namespace protocol {

inline constexpr size_t kMaxFrameLength = 65'535;

/// Appends the message's frame. Throws `std::length_error`, and appends nothing, when it does not fit one.
void AppendFrame(std::string& output, const NetMessage& message);

/// A stream of frames cannot be followed past one of these.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A whole frame whose opcode is not registered or whose body does not decode.
class UndecodableFrame : public FrameError {
public:
    UndecodableFrame(OuterOpcode opcode, const char* reason) : FrameError(reason), opcode(opcode) {}
    OuterOpcode opcode;
};

/// Turns the bytes of one connection, however they were cut, back into messages.
class FrameReader {
public:
    void Feed(std::string_view bytes);
    /// The next message, or null until all of it has arrived. Throws `FrameError`.
    std::unique_ptr<NetMessage> Next();

private:
    std::string buffer_;
    size_t consumed_ = 0;
};

} // namespace protocol
