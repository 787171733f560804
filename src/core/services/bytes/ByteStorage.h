#pragma once

#include <deque>

#include "core/services/ServiceInstaller.h"
#include "core/services/bytes/ByteBlock.h"
#include "engine/scene/FirstValues.h"

namespace Korvane::Service::ByteStorage {

/// The interface by which the storage is found.
class IByteStorage : public Framework::IService {};

/// The service that keeps large byte buffers, to be cut into slices.
class ByteStorage : public IByteStorage, public Framework::IServiceGraph {
public:
    /// A power of two; the installer sets it.
    static inline int MinByteArraySize = 0;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, MinByteArraySize};

    /// The smallest `MinByteArraySize` times a power of two that holds `size` bytes. Throws `std::out_of_range` when
    /// there is none.
    static int GetProperSize(int size);

    std::string Id() const override { return "com.Stalwick.service.bytestorage"; }
    void Run(Framework::IServiceRunner& runner) override;
    void Pulse(float) override {}
    void Terminate() override;

    float Width() const override;
    float Height() const override;
    void Draw(ImmediateGui& gui) override;

    ByteBlock& Block(int index) { return blocks_.at(index); }

private:
    int RowHeight() const;

    std::deque<ByteBlock> blocks_;
};

/// Its settings are the process's: a later installer changes them for every storage.
class ByteStorageInstaller : public Framework::ServiceInstaller<IByteStorage> {
public:
    static constexpr int DEFAULT_BUFFER_SIZE = 64;
    static constexpr int DEFAULT_BYTEARRAY_SIZE = 32;

    /// Throws `std::out_of_range` for a size below 1 or too large.
    std::shared_ptr<Framework::IService> Create() override;

    bool BigEndian = true;
    /// In KiB.
    int BufferSize = DEFAULT_BUFFER_SIZE;
    int MinByteArraySize = DEFAULT_BYTEARRAY_SIZE;
};

} // namespace Korvane::Service::ByteStorage
