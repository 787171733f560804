#pragma once

#include <chrono>
#include <vector>

#include <nlohmann/json.hpp>

/// What one part of the bench measured, printed by it as one line of JSON.
using Figures = nlohmann::json;

struct Spread {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

/// Of a sample that is not empty.
Spread SpreadOf(std::vector<double> values);

/// In milliseconds, since the steady clock's epoch.
inline double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// This process's memory, in MB of 2^20 bytes.
struct Memory {
    double peak = 0;     ///< The most it was ever resident.
    double resident = 0; ///< Resident now.
    double heap = 0;     ///< Allocated and not yet freed.

    static Memory Now();
};

/// Waits for the graphics device to finish what it was given.
void FinishDrawing();
/// "llvmpipe (LLVM 19.1.7, 256 bits)", or what else draws.
std::string RendererName();
