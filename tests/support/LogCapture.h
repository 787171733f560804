/*
 * Records each logged line together with its level, in two vectors that grow in step under one
 * mutex. Readers get copies, so logging may go on while a test looks at them.
 */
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
    /// Those of one level.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        const std::scoped_lock lock(mutex_);
        std::vector<std::string> lines;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (levels_[i] == level) lines.push_back(lines_[i]);
        }
        return lines;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<engine::LogLevel> levels_;
    // Declared last, so that it starts after the members it writes to exist, and ends before they
    // go.
    engine::LogSubscription subscription_{[this](engine::LogLevel level, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(line);
        levels_.push_back(level);
    }};
};
