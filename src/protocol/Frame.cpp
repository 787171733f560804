/*
 * Writes messages as frames and cuts a stream of bytes back into messages. `FrameReader` collects
 * bytes in `Feed`, and `Next` takes one whole frame at a time, so callers repeat it until it
 * returns null.
 */
#include "protocol/Frame.h"

#include <fmt/core.h>
#include <google/protobuf/message.h>

namespace protocol {
namespace {

constexpr size_t kLengthSize = 2;
constexpr size_t kOpcodeSize = 2;

void AppendUint16(std::string& output, size_t value) {
    // Low byte first: 300 is 0x012C and goes out as 2C 01. The value must fit 16 bits, which
    // `AppendFrame` checks beforehand.
    output += static_cast<char>(value & 0xFF);
    output += static_cast<char>(value >> 8);
}

uint16_t ReadUint16(std::string_view bytes) {
    // `char` may be signed; without the casts a byte from 0x80 up would extend its sign over the
    // other byte.
    return static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8;
}

std::unique_ptr<NetMessage> Decode(std::string_view packet) {
    const auto opcode = static_cast<OuterOpcode>(ReadUint16(packet));
    auto message = NewMessage(opcode);
    if (!message) throw UndecodableFrame(opcode, "unknown opcode");

    const std::string_view body = packet.substr(kOpcodeSize);
    if (!message->ParseFromArray(body.data(), static_cast<int>(body.size()))) {
        throw UndecodableFrame(opcode, "malformed body");
    }
    return message;
}

} // namespace

void AppendFrame(std::string& output, const NetMessage& message) {
    const OuterOpcode opcode = OpcodeOf(message);
    const size_t length = kOpcodeSize + message.ByteSizeLong();
    if (length > kMaxFrameLength) {
        throw std::length_error(fmt::format("{} is too long for a frame: {} bytes", NameOf(message), length));
    }
    AppendUint16(output, length);
    AppendUint16(output, static_cast<size_t>(opcode));
    message.AppendToString(&output);
}

void FrameReader::Feed(std::string_view bytes) {
    // Read frames are dropped here at once, not shifted out after each message.
    buffer_.erase(0, consumed_);
    consumed_ = 0;
    buffer_ += bytes;
}

std::unique_ptr<NetMessage> FrameReader::Next() {
    const std::string_view unread = std::string_view(buffer_).substr(consumed_);
    if (unread.size() < kLengthSize) return nullptr;

    const size_t length = ReadUint16(unread);
    if (length < kOpcodeSize) throw FrameError(fmt::format("recv packet size error:, 可能是外网探测端口: {}", length));
    // A length of 12 needs 14 bytes in the buffer, as the length does not count itself.
    if (unread.size() < kLengthSize + length) return nullptr;

    // Advanced before decoding, so a frame that throws there has already been passed over.
    consumed_ += kLengthSize + length;
    return Decode(unread.substr(kLengthSize, length));
}

} // namespace protocol
