#include "core/services/bytes/ByteArray.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/services/bytes/ByteStorage.h"

namespace Korvane::Service::ByteStorage {

std::span<uint8_t> ByteArray::Buffer() const {
    return block_.Buffer();
}

void ByteArray::SetSize(int size) {
    if (size < 0 || size > total_) throw std::out_of_range(fmt::format("A slice of {} cannot hold {}", total_, size));
    size_ = size;
}

void ByteArray::Submit() {
    const int keep = ByteStorage::GetProperSize(size_);
    position_ = 0;
    readOnly_ = true;
    if (total_ / 2 >= keep) SplitByteArray(keep);
}

void ByteArray::SplitByteArray(int size) {
    if (size <= 0 || size < size_ || size >= total_) {
        throw std::out_of_range(fmt::format("A slice of {} that holds {} cannot be cut at {}", total_, size_, size));
    }
    block_.AddSlice(offset_ + size, total_ - size);
    total_ = size;
}

void ByteArray::_Reset() {
    size_ = 0;
    position_ = 0;
    readOnly_ = false;
}

} // namespace Korvane::Service::ByteStorage
