#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Logic {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

static_assert(std::endian::native == std::endian::little, "The streams copy numbers as they lie in memory");

/// A growing buffer of little-endian values. Nothing here throws: a write that is too large is dropped, and a read
/// past the message's end gives 0 and stays where it is.
class MMStream {
public:
    static constexpr int DefaultBufferSize = 128;
    static constexpr int MAX_WRITE_BYTES = 20480;
    static constexpr int MAX_READ_BYTES = 20480;

    /// For writing.
    MMStream();
    /// For reading the first `len` bytes, from `offset`. A pooled buffer may be longer and hold an earlier message.
    MMStream(Bytes bytes, int len, int offset = 0);
    MMStream(const MMStream&) = delete;
    MMStream& operator=(const MMStream&) = delete;
    ~MMStream() { Dispose(); }
    void Dispose();

    int Length() const { return length; }
    ByteSpan Message() const { return ByteSpan(buffer).first(length); }

    /// Makes room for `size` more bytes, or logs why not.
    bool CheckSize(int size);
    /// Takes `size` bytes of that room into the message.
    void WriteDone(int size);

    void WriteByte(uint8_t value) { WriteNumber(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(int16_t value) { WriteNumber(value); }
    void WriteInt32(int32_t value) { WriteNumber(value); }
    void WriteInt64(int64_t value) { WriteNumber(value); }
    void WriteFloat(float value) { WriteNumber(value); }
    void WriteDouble(double value) { WriteNumber(value); }
    void WriteBytes(ByteSpan bytes);
    void WriteBytes(ByteSpan bytes, int size);
    void WriteBytesWithHead(ByteSpan bytes);
    void WriteBytesWithHead(ByteSpan bytes, int size);
    /// With a closing zero, which the count includes.
    void WriteString(std::string_view text);

    bool Readable(int size) const { return size >= 0 && size <= length - read_pos; }
    uint8_t ReadByte() { return ReadNumber<uint8_t>(); }
    bool ReadBool() { return ReadByte() == 1; }
    int16_t ReadInt16() { return ReadNumber<int16_t>(); }
    int32_t ReadInt32() { return ReadNumber<int32_t>(); }
    int64_t ReadInt64() { return ReadNumber<int64_t>(); }
    float ReadFloat() { return ReadNumber<float>(); }
    double ReadDouble() { return ReadNumber<double>(); }
    std::optional<Bytes> ReadBytes(int size);
    /// A count, which is consumed in any case, and that many bytes.
    std::optional<Bytes> ReadBytes();
    /// The closing zero stays in the text.
    std::string ReadString();

    void Skip(int size);
    void SkipBytes() { Skip(ReadInt32()); }
    void SkipString() { SkipBytes(); }
    void ResetReader() { read_pos = offset; }

private:
    template <class Number>
    void WriteNumber(Number value) {
        WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }

    template <class Number>
    Number ReadNumber() {
        Number value{};
        if (Readable(sizeof value)) std::memcpy(&value, &buffer[read_pos], sizeof value);
        Skip(sizeof value);
        return value;
    }

    void Append(ByteSpan bytes);
    void ReplaceBuffer(Bytes replacement);

    Bytes buffer;
    int length = 0;
    int offset = 0;
    int read_pos = 0;
};

} // namespace Logic
