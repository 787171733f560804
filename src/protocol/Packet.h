#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "protocol/BrocastType.h"

/// The body of one in-match event: its `BrocastType`, then its fields, little-endian and unpadded. Bytes are held in
/// a `std::string`, as the envelope holds them.
class Packet {
public:
    Packet() = default;
    explicit Packet(int32_t id) { Write(id); }
    explicit Packet(BrocastType type) { Write(type); }

    /// Appends a received body.
    void SetBytes(std::string_view data) { buffer_ += data; }
    std::string CloneBytes() const { return buffer_; }

    // The argument's type picks the width on the wire.
    Packet& Write(uint8_t value);
    Packet& Write(int16_t value);
    Packet& Write(int32_t value);
    Packet& Write(int64_t value);
    Packet& Write(float value);
    Packet& Write(bool value);
    Packet& Write(std::string_view text);
    Packet& Write(const char* text) { return Write(std::string_view(text)); }
    /// An enumeration is written as its underlying type.
    template <class Enum>
        requires std::is_enum_v<Enum>
    Packet& Write(Enum value) {
        return Write(static_cast<std::underlying_type_t<Enum>>(value));
    }

    // A value that runs past the end, or a text that is not UTF-8, throws `std::out_of_range`.
    uint8_t ReadByte(bool moveReadPos = true);
    int16_t ReadShort(bool moveReadPos = true);
    int32_t ReadInt(bool moveReadPos = true);
    int64_t ReadLong(bool moveReadPos = true);
    float ReadFloat(bool moveReadPos = true);
    bool ReadBool(bool moveReadPos = true);
    /// Always moves past the count.
    std::string ReadString(bool moveReadPos = true);

    /// While one lives, the values that this thread's packets write and read, one letter a value in the letters of
    /// `protocol/BrocastType.def`: b a byte or a bool, s, i, f, t, and p any 64-bit value. A read that does not move
    /// on is not noted. It lets a check hold a sender or a receipt against its row of the list.
    class Shape {
    public:
        Shape();
        ~Shape();
        Shape(const Shape&) = delete;
        Shape& operator=(const Shape&) = delete;

        std::string letters;

    private:
        Shape* outer_;
    };

private:
    static void Note(char letter, bool moved = true);
    template <class Value>
    Packet& Append(Value value);
    template <class Value>
    Value Read(const char* typeName, bool moveReadPos);
    std::string_view Take(size_t size, const char* typeName, bool moveReadPos);

    std::string buffer_;
    size_t readPos_ = 0;
};
