/*
 * Three templates share one flag and differ in the level they log at. Each joins a name and a
 * value with a colon, so `Log("speed", 5)` writes "speed:5".
 */
#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/FirstValues.h"

/// Log lines that are written only while `IsDebug` is set.
namespace Tessel::Util::UtilDebug {

inline bool IsDebug = false;
inline const engine::FirstValues isDebugFirst{engine::Lifetime::Runtime, IsDebug};

// The default type lets a call leave out `objInfo`, since a default argument takes no part in
// deduction.
template <class Info = std::string_view>
void Log(std::string_view logName, const Info& objInfo = {}) {
    if (IsDebug) engine::Log::Info("{}:{}", logName, objInfo);
}

template <class Info = std::string_view>
void LogWarning(std::string_view logName, const Info& objInfo = {}) {
    if (IsDebug) engine::Log::Warning("{}:{}", logName, objInfo);
}

template <class Info = std::string_view>
void LogError(std::string_view logName, const Info& objInfo = {}) {
    if (IsDebug) engine::Log::Error("{}:{}", logName, objInfo);
}

} // namespace Tessel::Util::UtilDebug
