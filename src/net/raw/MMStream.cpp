/*
 * Keeps a message in a byte buffer in which `length` ends the written part and `read_pos` marks
 * the next byte to read. Writers ask `CheckSize` for room, copy their bytes and advance `length`;
 * readers test `Readable` before they move. Small buffers come from the shared `MemoryPool` and go
 * back to it when they are replaced or disposed of.
 */
#include "net/raw/MMStream.h"

#include <algorithm>

#include "core/pools/MemoryPool.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using engine::Count;

namespace Logic {
namespace {

bool HasPrefix(ByteSpan bytes, int size) {
    return size >= 0 && size <= std::ssize(bytes);
}

} // namespace

MMStream::MMStream() : buffer(Base::MemoryPool::Alloc(DefaultBufferSize)) {}

// Each clamp uses the member before it, so the order of declaration in the class matters. With 10
// bytes, a `len` of 50 becomes 10 and a `from` of 20 becomes 10.
MMStream::MMStream(Bytes bytes, int len, int from)
    : buffer(std::move(bytes)),
      length(std::clamp(len, 0, Count(buffer))),
      offset(std::clamp(from, 0, length)),
      read_pos(offset) {}

void MMStream::Dispose() {
    ReplaceBuffer({});
    length = offset = read_pos = 0;
}

void MMStream::ReplaceBuffer(Bytes replacement) {
    // Only a buffer of the pool's own size goes back; one that has grown is simply freed.
    if (buffer.size() == DefaultBufferSize) Base::MemoryPool::Recycle(buffer);
    buffer = std::move(replacement);
}

bool MMStream::CheckSize(int size) {
    // With both parts limited, the sum below stays at or under 40960 and cannot overflow.
    if (size < 0 || size > MAX_WRITE_BYTES || length > MAX_WRITE_BYTES) {
        engine::Log::Error("MMStream.CheckSize size error size={}  length={}", size, length);
        return false;
    }
    if (length + size <= Count(buffer)) return true;

    // A copy, as the old buffer may go to the pool. With 120 of 128 bytes used, 20 more make it
    // 256 long.
    Bytes larger = buffer;
    larger.resize(buffer.size() + std::max(DefaultBufferSize, size));
    ReplaceBuffer(std::move(larger));
    return true;
}

void MMStream::WriteDone(int size) {
    length += std::clamp(size, 0, Count(buffer) - length);
}

void MMStream::Append(ByteSpan bytes) {
    // A count written after `CheckSize` may have used up four bytes of the room, so the buffer can
    // still need to grow here.
    buffer.resize(std::max(buffer.size(), length + bytes.size()));
    std::ranges::copy(bytes, buffer.begin() + length);
    WriteDone(Count(bytes));
}

void MMStream::WriteBytes(ByteSpan bytes) {
    if (bytes.size() <= MAX_WRITE_BYTES && CheckSize(Count(bytes))) Append(bytes);
}

void MMStream::WriteBytes(ByteSpan bytes, int size) {
    if (HasPrefix(bytes, size)) WriteBytes(bytes.first(size));
}

// The room is asked for once, so that a count is never written without its bytes.
void MMStream::WriteBytesWithHead(ByteSpan bytes) {
    if (bytes.size() > MAX_WRITE_BYTES || !CheckSize(Count(bytes))) return;
    WriteInt32(Count(bytes));
    // Not `WriteBytes`: the count may just have pushed `length` over the limit, and a second check
    // would then drop the bytes.
    Append(bytes);
}

void MMStream::WriteBytesWithHead(ByteSpan bytes, int size) {
    if (HasPrefix(bytes, size)) WriteBytesWithHead(bytes.first(size));
}

void MMStream::WriteString(std::string_view text) {
    if (text.size() > MAX_WRITE_BYTES || !CheckSize(Count(text))) return;
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    // "ab" is written as the count 3, then its two letters and the zero.
    WriteInt32(Count(bytes));
    Append(bytes);
}

std::optional<Bytes> MMStream::ReadBytes(int size) {
    if (size >= MAX_READ_BYTES || !Readable(size)) return std::nullopt;
    const auto first = buffer.begin() + std::exchange(read_pos, read_pos + size);
    return Bytes(first, first + size);
}

std::optional<Bytes> MMStream::ReadBytes() {
    // Tells a missing count from a count of 0, which gives an empty vector.
    if (!Readable(sizeof(int32_t))) return std::nullopt;
    return ReadBytes(ReadInt32());
}

std::string MMStream::ReadString() {
    const Bytes bytes = ReadBytes().value_or(Bytes{});
    return engine::ValidUtf8(std::string(bytes.begin(), bytes.end()));
}

void MMStream::Skip(int size) {
    if (Readable(size)) read_pos += size;
}

} // namespace Logic
