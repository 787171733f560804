/*
 * Owns the blocks and stacks their maps in one column for the overlay. The installer writes its
 * settings into static fields before it makes the storage; Run then builds the first block from
 * them. The size getters read block 0, so they need Run to have happened, and they count only
 * margins until the first Draw has sized that block's map.
 */
#include "core/services/bytes/ByteStorage.h"

#include <limits>
#include <stdexcept>

#include <fmt/core.h>

namespace Korvane::Service::ByteStorage {
namespace {

constexpr int kLargestSize = std::numeric_limits<int>::max();
constexpr int kKibibyte = 1024;
constexpr int kGraphMargin = 1;

} // namespace

// Doubles from the minimum until the size fits: with a minimum of 32, a request for 100 goes 32,
// 64, 128. Counting in 64 bits lets a result above the int limit be seen and refused. A size of 0
// gets the minimum itself.
int ByteStorage::GetProperSize(int size) {
    int64_t proper = MinByteArraySize;
    while (proper > 0 && proper < size) proper *= 2;
    if (size < 0 || proper <= 0 || proper > kLargestSize) {
        throw std::out_of_range(fmt::format("No slice of at least {} bytes holds {}", MinByteArraySize, size));
    }
    return static_cast<int>(proper);
}

void ByteStorage::Run(Framework::IServiceRunner& runner) {
    blocks_.emplace_back();
    runner.Ready();
}

void ByteStorage::Terminate() {
    for (ByteBlock& block : blocks_) block.Dispose();
    blocks_.clear();
}

int ByteStorage::RowHeight() const {
    return blocks_.at(0).GraphHeight() + 2 * kGraphMargin;
}

float ByteStorage::Width() const {
    return static_cast<float>(blocks_.at(0).GraphWidth() + 2 * kGraphMargin);
}

float ByteStorage::Height() const {
    return static_cast<float>(blocks_.size() * RowHeight());
}

void ByteStorage::Draw(ImmediateGui& gui) {
    int row = 0;
    for (ByteBlock& block : blocks_) {
        // Must come before RowHeight, which reads the map height that this sets for block 0 in the
        // first pass.
        block.StartGraph();
        block.DrawGraph(gui, 0, row++ * RowHeight() + kGraphMargin);
    }
}

std::shared_ptr<Framework::IService> ByteStorageInstaller::Create() {
    // The division keeps the later product with 1024 within an int: the largest setting allowed is
    // 2097151 KiB.
    if (BufferSize <= 0 || BufferSize > kLargestSize / kKibibyte || MinByteArraySize <= 0) {
        throw std::out_of_range(
            fmt::format("No storage has blocks of {} KiB and slices of {}", BufferSize, MinByteArraySize));
    }
    ByteArray::BigEndian = BigEndian;
    ByteBlock::BufferSize = BufferSize * kKibibyte;
    ByteStorage::MinByteArraySize = MinByteArraySize;
    return std::make_shared<ByteStorage>();
}

} // namespace Korvane::Service::ByteStorage
