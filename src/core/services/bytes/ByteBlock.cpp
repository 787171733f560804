/*
 * Allocates one buffer, covers it with a single slice, and renders the slices as a small colour
 * map. StartGraph must run before DrawGraph, because the map's size is 0 until then and
 * MakePicture divides by the width.
 */
#include "core/services/bytes/ByteBlock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/services/bytes/ByteStorage.h"
#include "core/services/overlay/GraphStyle.h"

namespace Korvane::Service::ByteStorage {

ByteBlock::ByteBlock() {
    if (BufferSize <= 0) throw std::out_of_range("A block needs a size above 0");
    buffer_.resize(BufferSize);
    AddSlice(0, BufferSize);
}

void ByteBlock::Dispose() {
    buffer_ = std::vector<uint8_t>();
    slices_.clear();
}

// Starts from a square with a pixel per byte; each factor of 4 in the unit halves both sides, and
// a leftover 2 halves only the height. 65536 bytes with a unit of 32 go from 256x256 to 128x128,
// 64x64 and then 64x32, which is 2048 pixels, one per slice of 32.
void ByteBlock::StartGraph() {
    if (graphWidth_ > 0) return;
    graphWidth_ = graphHeight_ = static_cast<int>(std::ceil(std::sqrt(buffer_.size())));
    for (int unit = ByteStorage::MinByteArraySize; unit > 1; unit /= 4) {
        if (unit > 2) graphWidth_ = std::max(graphWidth_ / 2, 1);
        graphHeight_ = std::max(graphHeight_ / 2, 1);
    }
}

void ByteBlock::DrawGraph(ImmediateGui& gui, int xOffset, int yOffset) const {
    const Framework::GraphStyle& style = Framework::GraphStyle::Get();
    // Size 0 yields the smallest slice size, the same unit for which StartGraph sized the map.
    const int unit = ByteStorage::GetProperSize(0);
    std::vector<Color> pixels(graphWidth_ * graphHeight_, Color::Clear);
    for (const auto& [offset, slice] : slices_) {
        const int end = std::min(offset / unit + slice.Total() / unit, static_cast<int>(pixels.size()));
        for (int i = offset / unit; i < end; ++i) pixels[i] = slice.RefCount() > 0 ? style.RedColor : style.GreenColor;
    }
    gui.DrawTexture({xOffset, yOffset}, ImmediateGui::MakePicture(graphWidth_, pixels));
}

} // namespace Korvane::Service::ByteStorage
