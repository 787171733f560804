#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/Analytics.h"

/// The events in the running game's analytics file whose names contain `part`, oldest first.
inline std::vector<std::string> AnalyticsEvents(std::string_view part = {}) {
    std::vector<std::string> events;
    std::ifstream file(Analytics::File());
    for (std::string line; std::getline(file, line);) {
        const std::string id = nlohmann::json::parse(line).value("id", "");
        if (!id.empty() && id.find(part) != std::string::npos) events.push_back(id);
    }
    return events;
}
