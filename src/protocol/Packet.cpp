/*
 * Writes and reads an event's fields as raw bytes in one buffer: writes append at the end, reads
 * go through `Take`, which checks bounds and moves the read position. Fields carry no type mark,
 * so they must be read in the order and widths in which they were written. Both directions also
 * report to `Note`, which records letters while a `Shape` lives on the thread.
 */
#include "protocol/Packet.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/base/Strings.h"

static_assert(std::endian::native == std::endian::little, "values are copied to and from the wire as they lie");

namespace {

// The innermost live `Shape` of this thread; outer ones wait in its `outer_` chain and record
// nothing meanwhile.
thread_local Packet::Shape* shape = nullptr;

} // namespace

Packet::Shape::Shape() : outer_(std::exchange(shape, this)) {}

Packet::Shape::~Shape() {
    // Hands recording back to the enclosing `Shape`, which is right only if shapes end in the
    // reverse order of their creation, as locals do.
    shape = outer_;
}

void Packet::Note(char letter, bool moved) {
    if (shape && moved) shape->letters += letter;
}

template <class Value>
Packet& Packet::Append(Value value) {
    buffer_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

template <class Value>
Value Packet::Read(const char* typeName, bool moveReadPos) {
    Value value;
    // Copied rather than cast, since fields are unpadded and may start at an unaligned offset.
    std::memcpy(&value, Take(sizeof value, typeName, moveReadPos).data(), sizeof value);
    return value;
}

std::string_view Packet::Take(size_t size, const char* typeName, bool moveReadPos) {
    // Subtracting cannot wrap, as `readPos_` never passes the end, whereas adding a huge size to
    // it could. With 6 bytes held and 4 read, an int needs 4 but 2 remain, so it throws and the
    // position stays.
    if (size > buffer_.size() - readPos_) {
        throw std::out_of_range(fmt::format("Could not read value of type '{}'!", typeName));
    }
    const std::string_view bytes = std::string_view(buffer_).substr(readPos_, size);
    if (moveReadPos) readPos_ += size;
    return bytes;
}

Packet& Packet::Write(uint8_t value) {
    Note('b');
    return Append(value);
}

Packet& Packet::Write(int16_t value) {
    Note('s');
    return Append(value);
}

Packet& Packet::Write(int32_t value) {
    Note('i');
    return Append(value);
}

Packet& Packet::Write(int64_t value) {
    Note('p');
    return Append(value);
}

Packet& Packet::Write(float value) {
    Note('f');
    return Append(value);
}

Packet& Packet::Write(bool value) {
    Note('b');
    return Append<uint8_t>(value ? 1 : 0);
}

Packet& Packet::Write(std::string_view text) {
    Note('t');
    // The count is in bytes, not characters: "é" is written as 2, 0, 0, 0 and then its two UTF-8
    // bytes.
    Append(static_cast<int32_t>(text.size()));
    buffer_ += text;
    return *this;
}

uint8_t Packet::ReadByte(bool moveReadPos) {
    Note('b', moveReadPos);
    return Read<uint8_t>("byte", moveReadPos);
}

int16_t Packet::ReadShort(bool moveReadPos) {
    Note('s', moveReadPos);
    return Read<int16_t>("short", moveReadPos);
}

int32_t Packet::ReadInt(bool moveReadPos) {
    Note('i', moveReadPos);
    return Read<int32_t>("int", moveReadPos);
}

int64_t Packet::ReadLong(bool moveReadPos) {
    Note('p', moveReadPos);
    return Read<int64_t>("long", moveReadPos);
}

float Packet::ReadFloat(bool moveReadPos) {
    Note('f', moveReadPos);
    return Read<float>("float", moveReadPos);
}

bool Packet::ReadBool(bool moveReadPos) {
    Note('b', moveReadPos);
    return Read<uint8_t>("bool", moveReadPos) != 0;
}

std::string Packet::ReadString(bool moveReadPos) {
    Note('t', moveReadPos);
    // Read unsigned, so that a negative count is simply too long.
    const auto count = Read<uint32_t>("string", true);
    const size_t start = readPos_;
    const std::string_view text = Take(count, "string", moveReadPos);
    if (engine::IsValidUtf8(text)) return std::string(text);
    // Undoes the move that `Take` made, so after bad text the position is just past the count, as
    // it is when the text runs past the end.
    readPos_ = start;
    throw std::out_of_range("Could not read value of type 'string'!");
}
