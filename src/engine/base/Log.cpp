#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;
constexpr const char* kPattern = "%H:%M:%S.%e %L %v";

struct State {
    State() {
        console->set_level(spdlog::level::warn);
        logger.set_pattern(kPattern);
        logger.flush_on(spdlog::level::info);
    }

    std::recursive_mutex mutex;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    spdlog::logger logger{"quillmoor", console};
    std::vector<LogSubscription*> subscriptions;
    bool notifying = false;
};

// Never destroyed: other statics may log from their destructors.
State& TheLog() {
    static auto* state = new State;
    return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.logger.log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));

    if (log.notifying) return; // A listener that logs must not hear itself for ever.
    log.notifying = true;
    for (LogSubscription* subscription : std::vector(log.subscriptions)) {
        if (std::ranges::count(log.subscriptions, subscription) == 0) continue;
        try {
            subscription->listener_(level, message);
        } catch (const std::exception& error) {
            Error("A log listener failed: {}", error.what());
        }
    }
    log.notifying = false;
}

void Log::SetConsoleLevel(LogLevel level) {
    TheLog().console->set_level(ToSpdlog(level));
}

void Log::OpenFile(const std::filesystem::path& file) {
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, 1);
        sink->set_pattern(kPattern);
        log.logger.sinks() = {log.console, std::move(sink)};
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
}

LogSubscription::LogSubscription(Listener listener) : listener_(std::move(listener)) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().subscriptions.push_back(this);
}

LogSubscription::~LogSubscription() {
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().subscriptions, this);
}

} // namespace engine
