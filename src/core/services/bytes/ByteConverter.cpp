/*
 * Turns messages into bytes and bytes into messages, with each given range checked before memory
 * is touched. Writing to a slice serializes into a temporary vector first, so the real length is
 * known before the copy.
 */
#include "core/services/bytes/ByteConverter.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <google/protobuf/message_lite.h>

namespace Korvane::Service::ByteStorage::ByteConverter {
namespace {

// The 64-bit parameters keep offset + size from overflowing when callers pass two large ints. A
// range that ends exactly at the room's end passes, and so does an empty one there.
void CheckRange(int64_t offset, int64_t size, int64_t room) {
    if (offset >= 0 && size >= 0 && offset + size <= room) return;
    throw std::out_of_range(fmt::format("{} bytes at {} do not lie within {}", size, offset, room));
}

} // namespace

std::vector<uint8_t> ProtoBufToBytes(const Record& t) {
    const std::string bytes = t.SerializeAsString();
    return {bytes.begin(), bytes.end()};
}

bool ProtoBufToByteArray(const Record& t, IByteArray& output, int size) {
    const std::vector<uint8_t> bytes = ProtoBufToBytes(t);
    // Both checks precede the copy, so a failure leaves the slice as it was: first the room must
    // fit the slice, then the record must fit the room.
    CheckRange(0, size, output.Total());
    CheckRange(0, std::ssize(bytes), size);
    std::ranges::copy(bytes, output.Buffer().begin() + output.Offset());
    output.SetSize(static_cast<int>(bytes.size()));
    output.Submit();
    return true;
}

void Parse(Record& record, std::span<const uint8_t> bytes, int offset, int size) {
    CheckRange(offset, size, std::ssize(bytes));
    if (!record.ParseFromArray(bytes.data() + offset, size)) {
        throw std::invalid_argument("These bytes are no " + record.GetTypeName());
    }
}

} // namespace Korvane::Service::ByteStorage::ByteConverter
