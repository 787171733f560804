#include "core/services/Logger.h"

#include <fstream>
#include <functional>

#include "core/services/ServiceCenter.h"
#include "engine/io/Device.h"

namespace Korvane::Framework {

std::string PathUtility::DataFolder() {
    return engine::Device::DataFolder().string() + "/";
}

std::string PathUtility::ComposeDataPath(std::string_view fileRelativePath) {
    return DataFolder().append(fileRelativePath);
}

void LoggerBase::_Dispose() {
    constexpr int kSeparatorLength = 64;
    if (!_IsFileEnabled() || fileMessages.empty()) return;

    const std::string path = PathUtility::ComposeDataPath(name + ".log");
    std::ofstream file(path, std::ios::app);
    file << std::string(kSeparatorLength, '=') << '\n';
    for (const std::string& line : fileMessages) file << line << '\n';
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

GlobalLogger& GlobalLogger::_GetInstance() {
    static GlobalLogger instance(ServiceCenter::Center()->LogType, ServiceCenter::Center()->LogLevel);
    return instance;
}

void GlobalLogger::_Init() {
    subscription_.emplace(std::bind_front(&GlobalLogger::_OnLogMessageReceived, this));
}

void GlobalLogger::_Dispose() {
    subscription_.reset();
    LoggerBase::_Dispose();
}

} // namespace Korvane::Framework
