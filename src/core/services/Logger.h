#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/ClassNames.h"
#include "engine/base/Log.h"
#include "engine/scene/FirstValues.h"

namespace Korvane::Framework {

/// A set of two bits.
enum class LogType : int32_t { DISABLE = 0, CONSOLE = 1, FILE = 2, MIXED = 3 };
enum class LogLevel : int32_t { EXCEPTION = 0, ERROR = 1, WARNING = 2, VERBOSE = 3 };

namespace PathUtility {
/// Where the game keeps its data, with a "/" at the end.
std::string DataFolder();
std::string ComposeDataPath(std::string_view fileRelativePath);
} // namespace PathUtility

/// Keeps lines, and appends them to "<name>.log" in the data folder when it is disposed.
class LoggerBase {
public:
    LoggerBase(std::string name, LogType type, LogLevel level, bool enabled)
        : name(std::move(name)), type(type), level(level), enabled(enabled) {}
    virtual ~LoggerBase() = default;

    virtual void _Init() {}
    /// Throws `std::runtime_error` when the file cannot be written.
    virtual void _Dispose();
    bool _IsFileEnabled() const { return enabled && (type == LogType::FILE || type == LogType::MIXED); }

    const std::string name;
    const LogType type;
    const LogLevel level;
    const bool enabled;
    std::vector<std::string> fileMessages;
};

/// Named after the namespace of `T`. Only one is ever made for each `T`; a second throws `std::logic_error`.
template <class T>
class Logger : public LoggerBase {
public:
    Logger(LogType type, LogLevel level, bool enabled) : LoggerBase(NamespaceName(typeid(T)), type, level, enabled) {
        static const engine::FirstValues firsts{engine::Lifetime::Runtime, wasMade_};
        if (std::exchange(wasMade_, true)) throw std::logic_error("Same type logger can't be created twice!");
    }

private:
    static inline bool wasMade_ = false;
};

/// The process's own logger, made with the settings of the first host.
class GlobalLogger : public LoggerBase {
public:
    /// Throws when it must be made and there is no host.
    static GlobalLogger& _GetInstance();

    GlobalLogger(LogType type, LogLevel level) : LoggerBase("Korvane.Global", type, level, true) {}

    void _Init() override;
    void _Dispose() override;
    /// Hears the engine's log between `_Init` and `_Dispose`, on the thread that wrote the line.
    void _OnLogMessageReceived(engine::LogLevel, std::string_view /*condition*/) {}

private:
    std::optional<engine::LogSubscription> subscription_;
};

} // namespace Korvane::Framework
