#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/services/bytes/ByteArray.h"

namespace google::protobuf {
class MessageLite;
}

/// Protocol-buffer records to bytes and back. A range that overruns its bytes or its slice, or a record that overruns
/// its room, throws `std::out_of_range`; bytes that are no such record throw `std::invalid_argument`.
namespace Korvane::Service::ByteStorage::ByteConverter {

using Record = google::protobuf::MessageLite;

std::vector<uint8_t> ProtoBufToBytes(const Record& t);
/// Writes into the first `size` bytes of the slice, then sizes and submits it.
bool ProtoBufToByteArray(const Record& t, IByteArray& output, int size);

void Parse(Record& record, std::span<const uint8_t> bytes, int offset, int size);

template <class T>
T BytesToProtoBuf(std::span<const uint8_t> bytes, int offset, int size) {
    T record;
    Parse(record, bytes, offset, size);
    return record;
}

template <class T>
T ByteArrayToProtoBuf(const IByteArray& bytes, int offset, int size) {
    return BytesToProtoBuf<T>(bytes.Buffer().subspan(bytes.Offset(), bytes.Total()), offset, size);
}

} // namespace Korvane::Service::ByteStorage::ByteConverter
