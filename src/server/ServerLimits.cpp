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
};

constexpr Named kFields[] = {
    {"connectionsPerPort", &ServerLimits::connectionsPerPort},
    {"connectionsPerAddress", &ServerLimits::connectionsPerAddress},
    {"connectionsKeptFree", &ServerLimits::connectionsKeptFree},
    {"admissionSeconds", &ServerLimits::admissionSeconds},
    {"httpConnectionsPerAddress", &ServerLimits::httpConnectionsPerAddress},
    {"httpPatienceSeconds", &ServerLimits::httpPatienceSeconds},
    {"httpRequestSeconds", &ServerLimits::httpRequestSeconds},
    {"realmFreeFailures", &ServerLimits::realmFreeFailures},
    {"realmLongestWaitSeconds", &ServerLimits::realmLongestWaitSeconds},
    {"newAccountsPerHour", &ServerLimits::newAccountsPerHour},
    {"failedJoinsPerHour", &ServerLimits::failedJoinsPerHour},
};

/// Beyond any wait or count that makes sense, and clear of what an int holds.
constexpr int kMost = 1'000'000'000;

template <class Number>
Number Parsed(const char* name, const std::string& text) {
    const std::optional<Number> value = engine::TryParse<Number>(text);
    // Kept free may be none; every other limit must let something through.
    const Number least = std::string_view(name) == "connectionsKeptFree" ? 0 : 1;
    if (!value || !(*value >= least && *value <= kMost)) {
        throw std::runtime_error(fmt::format("The setting \"{}\" must be a number of at least {}", name, least));
    }
    return *value;
}

} // namespace

void ServerLimits::Read(const engine::Settings& settings) {
    for (const Named& named : kFields) {
        const std::string text = settings.Get(named.name);
        if (text.empty()) continue;
        const auto read = [&]<class Number>(Number ServerLimits::* member) {
            this->*member = Parsed<Number>(named.name, text);
        };
        std::visit(read, named.field);
    }
}

} // namespace server
