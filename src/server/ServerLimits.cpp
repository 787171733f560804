#include "server/ServerLimits.h"

#include <stdexcept>
#include <variant>

#include <fmt/core.h>

#include "engine/base/Checked.h"
#include "engine/base/Settings.h"

namespace server {
namespace {

using Field = std::variant<int ServerLimits::*, double ServerLimits::*>;

struct Named {
    const char* name;
    Field field;
    /// Every other limit must let something through.
    int least = 1;
};

constexpr Named kFields[] = {
    {"connectionsPerPort", &ServerLimits::connectionsPerPort},
    {"connectionsPerAddress", &ServerLimits::connectionsPerAddress},
    {"connectionsKeptFree", &ServerLimits::connectionsKeptFree, 0},
    {"admissionSeconds", &ServerLimits::admissionSeconds},
    {"httpConnectionsPerAddress", &ServerLimits::httpConnectionsPerAddress},
    {"httpPatienceSeconds", &ServerLimits::httpPatienceSeconds},
    {"httpRequestSeconds", &ServerLimits::httpRequestSeconds},
    {"realmFreeFailures", &ServerLimits::realmFreeFailures},
    {"realmLongestWaitSeconds", &ServerLimits::realmLongestWaitSeconds},
    {"newAccountsPerHour", &ServerLimits::newAccountsPerHour},
    {"failedJoinsPerHour", &ServerLimits::failedJoinsPerHour},
    {"nearbyMoveSeconds", &ServerLimits::nearbyMoveSeconds},
    {"walkSpeed", &ServerLimits::walkSpeed},
    {"moveBurstSeconds", &ServerLimits::moveBurstSeconds, 0},
    {"pushSlack", &ServerLimits::pushSlack, 0},
    {"rangeSlack", &ServerLimits::rangeSlack, 0},
    {"voiceEntrySeconds", &ServerLimits::voiceEntrySeconds},

    {"newcomerConnections", &ServerLimits::newcomerConnections},
    {"httpConnections", &ServerLimits::httpConnections},
    {"realmWrongAnswersPerMinute", &ServerLimits::realmWrongAnswersPerMinute},
};

/// Beyond any wait or count that makes sense, and clear of what an int holds.
constexpr int kMost = 1'000'000'000;

template <class Number>
Number Parsed(const Named& named, const std::string& text) {
    const std::optional<Number> value = engine::TryParse<Number>(text);
    if (!value || !(*value >= named.least && *value <= kMost)) {
        throw std::runtime_error(
            fmt::format("The setting \"{}\" must be a number of at least {}", named.name, named.least));
    }
    return *value;
}

} // namespace

void ServerLimits::Read(const engine::Settings& settings) {
    for (const Named& named : kFields) {
        const std::string text = settings.Get(named.name);
        if (text.empty()) continue;
        const auto read = [&]<class Number>(Number ServerLimits::* member) {
            this->*member = Parsed<Number>(named, text);
        };
        std::visit(read, named.field);
    }
}

} // namespace server
