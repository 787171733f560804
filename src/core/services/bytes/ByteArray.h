#pragma once

#include <cstdint>
#include <span>

#include "core/services/C0.h"
#include "engine/scene/FirstValues.h"

namespace Korvane::Service::ByteStorage {

class ByteBlock;

/// A slice of a block, which a writer fills and then submits. Sizes that do not fit throw `std::out_of_range`.
class IByteArray {
public:
    virtual ~IByteArray() = default;

    /// The whole block's bytes. The slice has `Total` of them, from `Offset` on.
    virtual std::span<uint8_t> Buffer() const = 0;
    virtual int Offset() const = 0;
    virtual int Total() const = 0;
    /// Turns the slice over to reading, and gives the room that it does not need back to the block.
    virtual void Submit() = 0;
    /// How many bytes are in use.
    virtual void SetSize(int size) = 0;
};

/// Free while nobody holds it. Its block owns it.
class ByteArray : public Framework::CRef<ByteArray>, public IByteArray {
public:
    static inline bool BigEndian = false;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, BigEndian};

    ByteArray(ByteBlock& block, int offset, int total) : block_(block), offset_(offset), total_(total) {}
    ByteArray(const ByteArray&) = delete;

    std::span<uint8_t> Buffer() const override;
    int Offset() const override { return offset_; }
    int Total() const override { return total_; }
    void Submit() override;
    void SetSize(int size) override;

    /// Keeps `size` bytes; the rest becomes a free slice.
    void SplitByteArray(int size);
    /// Makes it empty and writable again.
    void _Reset();

    int Size() const { return size_; }
    int Position() const { return position_; }
    bool IsReadOnly() const { return readOnly_; }

private:
    ByteBlock& block_;
    int size_ = 0;
    int position_ = 0;
    bool readOnly_ = false;
    int offset_;
    int total_;
};

} // namespace Korvane::Service::ByteStorage
