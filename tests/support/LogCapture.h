#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Collects the lines that any thread logs while it exists.
class LogCapture {
public:
    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::LogSubscription subscription_{[this](engine::LogLevel, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(line);
    }};
};
