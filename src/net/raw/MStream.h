#pragma once

#include "engine/base/Math.h"
#include "net/raw/MMStream.h"
#include "net/raw/MsgTypes.h"

namespace Logic {

/// An older form of `MsgStream`. Its writer puts no marker before the type although its reader skips one, a text's
/// length is written in groups of seven bits, and a read past the end throws `std::out_of_range`.
class MStream {
public:
    /// For writing.
    explicit MStream(MsgType type);
    /// For reading.
    explicit MStream(Bytes bytes);

    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Write(Number value) {
        Append({reinterpret_cast<const uint8_t*>(&value), sizeof value});
        length += sizeof value;
    }
    void Write(engine::Vec3 vector);
    void Write(engine::Vec4 quaternion);
    void Write(std::string_view text);
    void Write(const MMStream& other);

    uint8_t Byte() { return Read<uint8_t>(); }
    bool Bool() { return Byte() != 0; }
    int32_t Int() { return Read<int32_t>(); }
    int64_t Long() { return Read<int64_t>(); }
    float Float() { return Read<float>(); }
    std::string String();
    engine::Vec3 Vector3() { return {0, Float(), Float()}; }
    engine::Vec4 Quaternion() { return {Float(), Float(), Float(), Float()}; }
    bool Readable() const { return position_ < bytes_.size(); }

    const Bytes& GetBytes() const { return bytes_; }
    /// None when it is too long for a raw socket.
    std::optional<Bytes> ToArray() const;
    void Release() { bytes_ = {}; }
    void Dispose() { Release(); }

    MsgType Type = MsgType::NONE;
    /// The fields written so far, in bytes; but a text counts its characters.
    int length = 0;

private:
    template <class Number>
    Number Read() {
        Number value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    void Append(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    ByteSpan Take(size_t size);

    Bytes bytes_;
    size_t position_ = 0;
};

} // namespace Logic
