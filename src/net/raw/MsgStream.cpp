/*
 * Makes messages for sending and opens received ones. `Begin` supplies the buffer and the marker
 * for every outgoing message, and the `Create` overloads add the type bytes or leave them to a
 * record. Reading undoes the same steps, so the two sides must change together.
 */
#include "net/raw/MsgStream.h"

namespace Logic {

MsgStreamPtr MsgStream::Begin() {
    auto message = std::make_unique<MsgStream>();
    message->stream.emplace().WriteByte(kMarker);
    return message;
}

MsgStreamPtr MsgStream::Create(MsgType type, CustomMsgType custom) {
    MsgStreamPtr message = Begin();
    message->mType = type;
    message->mcType = custom;
    message->WriteByte(static_cast<uint8_t>(type));
    // Other types have no second byte, so a receiver must not look for one.
    if (type == MsgType::CUSTOM_CMD) message->WriteByte(static_cast<uint8_t>(custom));
    return message;
}

MsgStreamPtr MsgStream::Create(MsgTypeGameLogic msg) {
    // The message starts with the bytes 1, 7, 2, followed by the two bytes of `msg`.
    MsgStreamPtr message = Create(MsgType::CUSTOM_CMD, CustomMsgType::_game_logic_root_);
    message->WriteInt16(static_cast<int16_t>(msg));
    return message;
}

MsgStreamPtr MsgStream::Create(CustomMsgObject& record) {
    MsgStreamPtr message = Begin();
    // The record writes the type bytes itself; `Type` and `CustomType` of this message keep their
    // defaults.
    record.Encode(*message);
    record.CustomEncode(*message);
    return message;
}

MsgStreamPtr MsgStream::Create(Logic::Bytes bytes, int len) {
    auto message = std::make_unique<MsgStream>();
    // The marker's value is not checked. If the message is too short, the type reads as 0.
    message->stream.emplace(std::move(bytes), len).Skip(sizeof kMarker);
    message->mType = static_cast<MsgType>(message->Byte());
    message->IsCustomCmd = message->mType == MsgType::CUSTOM_CMD;
    if (message->IsCustomCmd) message->mcType = static_cast<CustomMsgType>(message->Byte());
    return message;
}

MsgStream& MsgStream::WriteShortFloat(float value) {
    constexpr float kLargestConvertible = 1e18f;
    const float scaled = value * kShortFloatScale;
    // Cuts off rather than rounds: 1.239 is sent as 123. Beyond about 327.67 either way the 16
    // bits wrap, so 400 arrives as -255.36. NaN fails the comparison and becomes 0, as do values
    // too large for the first cast.
    return WriteInt16(std::abs(scaled) < kLargestConvertible ? static_cast<int16_t>(static_cast<int64_t>(scaled)) : 0);
}

MsgStream& MsgStream::WriteShortQuaternion(Vec4 value) {
    return WriteShortFloat(value.x).WriteShortFloat(value.y).WriteShortFloat(value.z).WriteShortFloat(value.w);
}

MsgStream& MsgStream::Write(ByteSpan bytes, int size) {
    Buffer().WriteBytesWithHead(bytes, size);
    return *this;
}

void MsgStreamPool::PreAlloc() {
    constexpr int kSpares = 30;
    for (int i = 0; i < kSpares; ++i) DeAlloc(std::make_unique<MsgStream>());
}

MsgStreamPtr MsgStreamPool::Alloc() {
    if (_queue.empty()) return std::make_unique<MsgStream>();
    MsgStreamPtr oldest = std::move(_queue.front());
    _queue.pop_front();
    return oldest;
}

} // namespace Logic
