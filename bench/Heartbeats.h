#pragma once

#include <atomic>
#include <functional>

#include "Figures.h"

/// While `flood` runs on a thread of its own for `forMs`, times `beat`, a round trip of an honest player, every 50 ms:
/// how many beats, how many took over two seconds or failed (the first failure ends them), their median and
/// longest, and whether `open` held at the end.
Figures Beats(const std::function<void()>& beat, const std::function<bool()>& open,
              const std::function<void(const std::atomic<bool>&)>& flood, double forMs);
