/*
 * Builds and reads one socket message over an `MMStream`, keeping the type beside the bytes. Most
 * `Create` overloads deal with the marker and the type bytes, so a caller goes straight to the
 * fields. These must be read in the order and width in which they were written, as nothing in the
 * bytes tells them apart. Writers return the message for chaining. The stream is optional, and
 * without one a field can be neither read nor written.
 */
#pragma once

#include <deque>
#include <memory>

#include "engine/base/Math.h"
#include "net/raw/MMStream.h"
#include "net/raw/MsgTypes.h"

namespace Logic {

// Declared early because a record's methods take the message, while the message's `Create` and
// `Decode` deal in records.
class MsgStream;
using MsgStreamPtr = std::unique_ptr<MsgStream>;

/// A record that writes and reads its own message, the type bytes included.
class CustomMsgObject {
public:
    virtual ~CustomMsgObject() = default;
    virtual void Encode(MsgStream& ms) = 0;
    virtual void Decode(MsgStream& ms) = 0;
    // Runs after `Encode`, as `CustomDecode` runs after `Decode`, so its fields lie behind those
    // of `Encode`.
    virtual void CustomEncode(MsgStream& ms) = 0;
    virtual void CustomDecode(MsgStream& ms) = 0;
};

/// A message of the raw sockets: a marker, its type, then its fields in the order written.
/// A vector carries only y and z, a quaternion is a `Vec4`, and a "short" float has two decimals in 16 bits.
class MsgStream {
    using Vec3 = engine::Vec3;
    using Vec4 = engine::Vec4;

public:
    static constexpr uint8_t kMarker = 1;

    // `custom` reaches the bytes only with `CUSTOM_CMD`, though `CustomType` returns it in any
    // case.
    static MsgStreamPtr Create(MsgType type, CustomMsgType custom = CustomMsgType::none);
    static MsgStreamPtr Create(MsgTypeGameLogic msg);
    static MsgStreamPtr Create(CustomMsgObject& record);
    /// For reading what was received.
    static MsgStreamPtr Create(Logic::Bytes bytes, int len);
    // Frees the buffer at once but keeps the type, which can still be asked for.
    void Dispose() { stream.reset(); }

    MsgType Type() const { return mType; }
    CustomMsgType CustomType() const { return mcType; }
    /// Throws after `Dispose`.
    MMStream& Buffer() { return stream.value(); }
    MsgStream& MsgDataObject() { return *this; }

    MsgStream& WriteByte(uint8_t value) { return With(&MMStream::WriteByte, value); }
    MsgStream& WriteBool(bool value) { return With(&MMStream::WriteBool, value); }
    MsgStream& WriteInt16(int16_t value) { return With(&MMStream::WriteInt16, value); }
    MsgStream& WriteInt32(int32_t value) { return With(&MMStream::WriteInt32, value); }
    MsgStream& WriteInt64(int64_t value) { return With(&MMStream::WriteInt64, value); }
    MsgStream& WriteFloat(float value) { return With(&MMStream::WriteFloat, value); }
    MsgStream& WriteDouble(double value) { return With(&MMStream::WriteDouble, value); }
    // `Vector3` gives 0 for the x dropped here.
    MsgStream& WriteVector3(float /*x*/, float y, float z) { return WriteFloat(y).WriteFloat(z); }
    MsgStream& WriteQuaternion(float x, float y, float z, float w) {
        return WriteFloat(x).WriteFloat(y).WriteFloat(z).WriteFloat(w);
    }
    MsgStream& WriteShortFloat(float value);
    MsgStream& WriteShortVector3(Vec3 value) { return WriteShortFloat(value.y).WriteShortFloat(value.z); }
    MsgStream& WriteShortQuaternion(Vec4 value);

    // The argument's type picks the width on the wire, so a changed variable type changes the
    // message: an `int16_t` takes two bytes, an `int32_t` four.
    MsgStream& Write(uint8_t value) { return WriteByte(value); }
    MsgStream& Write(bool value) { return WriteBool(value); }
    MsgStream& Write(int16_t value) { return WriteInt16(value); }
    MsgStream& Write(int32_t value) { return WriteInt32(value); }
    MsgStream& Write(int64_t value) { return WriteInt64(value); }
    MsgStream& Write(float value) { return WriteFloat(value); }
    MsgStream& Write(double value) { return WriteDouble(value); }
    MsgStream& Write(Vec3 value) { return WriteVector3(value.x, value.y, value.z); }
    MsgStream& Write(Vec4 value) { return WriteQuaternion(value.x, value.y, value.z, value.w); }
    // A `size` below 0 or beyond `bytes` writes nothing, not even the count.
    MsgStream& Write(ByteSpan bytes, int size);
    // A template, because a string literal would prefer the `bool` overload to one that takes a
    // `string_view`. Numbers without an overload of their own, such as `uint32_t`, land here too
    // and stop at the assertion instead of being converted silently.
    template <class T>
    MsgStream& Write(const T& text) {
        static_assert(std::convertible_to<T, std::string_view>, "you can not write data whic was none-suprot");
        // `With` deduces `Value` from both arguments, so the text must already be a view.
        return With(&MMStream::WriteString, std::string_view(text));
    }

    uint8_t Byte() { return Buffer().ReadByte(); }
    bool Bool() { return Buffer().ReadBool(); }
    int16_t Short() { return Buffer().ReadInt16(); }
    int32_t Int() { return Buffer().ReadInt32(); }
    int64_t Long() { return Buffer().ReadInt64(); }
    float Float() { return Buffer().ReadFloat(); }
    double Double() { return Buffer().ReadDouble(); }
    std::string String() { return Buffer().ReadString(); }
    // The type needs its namespace, since the method's name hides it inside the class.
    std::optional<Logic::Bytes> Bytes() { return Buffer().ReadBytes(); }
    // 123 becomes 1.23.
    float ShortFloat() { return Short() / kShortFloatScale; }
    // Braces, unlike a call's brackets, evaluate from left to right.
    Vec3 ShortVector3() { return {0, ShortFloat(), ShortFloat()}; }
    Vec3 Vector3() { return {0, Float(), Float()}; }
    // Relies on the braces' order as well; with round brackets the four parts could be read in any
    // order.
    Vec4 Quaternion() { return {Float(), Float(), Float(), Float()}; }
    Vec3 Position() { return Vector3(); }
    Vec4 Rotation() { return Quaternion(); }
    void Skip(int size) { Buffer().Skip(size); }

    template <std::derived_from<CustomMsgObject> Record>
    Record Decode() {
        Record record;
        record.Decode(*this);
        record.CustomDecode(*this);
        return record;
    }

    /// Set on a received custom command.
    bool IsCustomCmd = false;

private:
    // Used by writer and reader alike. Both ends of a connection have to agree on it.
    static constexpr float kShortFloatScale = 100;

    static MsgStreamPtr Begin();

    // A value that the stream refuses is dropped without a sign to the caller, and the chain goes
    // on.
    template <class Value>
    MsgStream& With(void (MMStream::*write)(Value), Value value) {
        (Buffer().*write)(value);
        return *this;
    }

    // Empty in a message made by the constructor alone, as the pool's spares are; `Begin` and the
    // reading `Create` fill it.
    std::optional<MMStream> stream;
    MsgType mType = MsgType::NONE;
    CustomMsgType mcType = CustomMsgType::none;
};

/// Spare messages, which have no buffer.
class MsgStreamPool {
public:
    void PreAlloc();
    MsgStreamPtr Alloc();
    // The caller gives up the message, which queues behind those already waiting.
    void DeAlloc(MsgStreamPtr stream) { _queue.push_back(std::move(stream)); }
    void Relase() { _queue.clear(); }

private:
    std::deque<MsgStreamPtr> _queue;
};

} // namespace Logic
