#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "core/services/bytes/ByteArray.h"
#include "engine/scene/FirstValues.h"

class ImmediateGui;

namespace Korvane::Service::ByteStorage {

/// One large buffer, and the slices that cover it without gap or overlap.
class ByteBlock : public Framework::C0 {
public:
    /// In bytes, for the blocks made from now on.
    static inline int BufferSize = 65536;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, BufferSize};

    ByteBlock();
    void Dispose() override;

    std::span<uint8_t> Buffer() { return buffer_; }
    /// The first slice, which at first is the whole block.
    ByteArray& Header() { return slices_.at(0); }
    /// By offset.
    const std::map<int, ByteArray>& Slices() const { return slices_; }

    /// Sizes the block's map, once: a pixel for each smallest slice.
    void StartGraph();
    /// Free slices green, held ones red.
    void DrawGraph(ImmediateGui& gui, int xOffset, int yOffset) const;
    int GraphWidth() const { return graphWidth_; }
    int GraphHeight() const { return graphHeight_; }

private:
    friend class ByteArray;
    void AddSlice(int offset, int total) { slices_.try_emplace(offset, *this, offset, total); }

    std::vector<uint8_t> buffer_;
    std::map<int, ByteArray> slices_;
    int graphWidth_ = 0;
    int graphHeight_ = 0;
};

} // namespace Korvane::Service::ByteStorage
