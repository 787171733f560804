#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The process's log, written to standard error. Any thread may use it.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Lines below this level stay off standard error. The default is `Warning`.
void SetConsoleLevel(LogLevel level);
/// Also writes every line to a file of bounded size.
void OpenFile(const std::filesystem::path& file);

} // namespace Log

/// Hears every log line, on the thread that wrote it, for as long as it exists.
class LogSubscription {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogSubscription(Listener listener);
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;
    ~LogSubscription();

private:
    friend void Log::Write(LogLevel, std::string_view);
    Listener listener_;
};

} // namespace engine
