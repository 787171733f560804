#include "server/ServerLimits.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <variant>

#include <fmt/core.h>

#include "engine/base/Checked.h"
#include "engine/base/Settings.h"
#include "protocol/VoiceWire.h"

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

/// Counts an hour that hosts set by these names before each kind of request had its allowance; each still sets its
/// row, as a number of requests an hour, so that an older settings file starts the server as it did.
struct OlderName {
    Named named;
    RequestKind kind;
    /// Whether the account's share is set too, and not only the address's.
    bool byAccount;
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

const OlderName kOlderNames[] = {
    {{"newAccountsPerHour", {}}, RequestKind::NewAccount, false},
    {{"failedJoinsPerHour", {}}, RequestKind::FailedJoin, true},
};

/// A setting that the server reads and the game does not ship with.
constexpr std::string_view kServersOwn[] = {protocol::kVoiceSecretSetting};

bool IsKnown(std::string_view name) {
    static const engine::Settings shipped = engine::Settings::Shipped();
    return std::ranges::find(kFields, name, &Named::name) != std::end(kFields) || AllowanceRowNamed(name) ||
           std::ranges::find(kOlderNames, name, [](const OlderName& older) { return older.named.name; }) !=
               std::end(kOlderNames) ||
           std::ranges::find(kServersOwn, name) != std::end(kServersOwn) || shipped.Has(name);
}

} // namespace

void ServerLimits::Read(const engine::Settings& settings, std::span<const std::string> alsoKnown) {
    for (const std::string& name : settings.Names()) {
        if (!IsKnown(name) && std::ranges::find(alsoKnown, name) == alsoKnown.end())
            throw std::runtime_error(fmt::format("There is no setting \"{}\"", name));
    }
    for (const OlderName& older : kOlderNames) {
        const std::string text = settings.Get(older.named.name);
        if (text.empty()) continue;
        const int perHour = Parsed<int>(older.named, text);
        const std::string share = fmt::format("{}/3600", perHour);
        AllowanceOf(older.kind) =
            ParseAllowance(older.named.name, fmt::format("{} {}", older.byAccount ? share : "-", share));
    }
    for (const AllowanceRow& row : AllowanceRows()) {
        const std::string text = settings.Get(row.name);
        if (!text.empty()) AllowanceOf(row.kind) = ParseAllowance(row.name, text);
    }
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
