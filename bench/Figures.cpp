/*
 * Helpers that the parts share: they boil samples down, read this process's memory and talk to the
 * graphics device.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <GLES3/gl3.h>
#include <malloc.h>

Spread SpreadOf(std::vector<double> values) {
    std::ranges::sort(values);
    const auto at = [&](double fraction) {
        // Nearest rank, without interpolation: for ten values the median is at ceil(5) - 1 = 4,
        // the fifth. The min below holds the index in range.
        const auto index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
        return values[std::min(index, values.size() - 1)];
    };
    return {.median = at(0.5), .p99 = at(0.99), .max = values.back()};
}

Memory Memory::Now() {
    constexpr double kMb = 1 << 20;
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        if (key == "VmHWM:" && status >> kilobytes) memory.peak = kilobytes * 1024 / kMb;
        if (key == "VmRSS:" && status >> kilobytes) memory.resident = kilobytes * 1024 / kMb;
    }
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc mapped on their own are not in uordblks, so hblkhd is added.
    memory.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / kMb;
    return memory;
}

void FinishDrawing() {
    glFinish();
}

std::string RendererName() {
    // Null without a current context.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}
