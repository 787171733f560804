/*
 * Expands `Allowances.def` several times, with other row macros each time, into a table of rows
 * and two lookups, one by message type and one by event code. `KindOf` picks the lookup for an
 * arriving message and answers the kind whose allowance it counts against. The rest turns
 * allowances into setting text and back, so what `ToString` writes, `ParseAllowance` must be able
 * to read.
 */
#include "server/transport/Requests.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "engine/base/Checked.h"
#include "engine/base/Strings.h"
#include "protocol/Account.pb.h"
#include "protocol/BrocastType.h"
#include "protocol/Login.pb.h"
#include "protocol/Match.pb.h"
#include "protocol/Packet.h"
#include "protocol/Reserved.pb.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"
#include "protocol/Voice.pb.h"

namespace server {
namespace {

using enum Place;

// Expands the same rows in the same order as `RequestKind`, so a row's position equals its kind's
// number.
constexpr AllowanceRow kRows[] = {
#define ROW(name, place, accountBurst, accountSeconds, addressBurst, addressSeconds) \
    {RequestKind::name, #name, place, {{accountBurst, accountSeconds}, {addressBurst, addressSeconds}}},
#define MESSAGE_ROW ROW
#define EVENT_ROW ROW
#define COUNT_ROW ROW
#include "server/transport/Allowances.def"
#undef MESSAGE_ROW
#undef EVENT_ROW
#undef COUNT_ROW
#undef ROW
};
// A row after `Unlisted` would get a number past the end of `Allowances`, which is sized from
// `Unlisted`.
static_assert(std::size(kRows) == kRequestKinds, "Unlisted must be the last row");

// A name that is no message or no event does not build.
#define MESSAGE_ROW(name, ...) static_assert(std::is_class_v<::name> && std::is_default_constructible_v<::name>);
// The comparison holds for any enumerator; it is there to make the compiler look the name up.
#define EVENT_ROW(name, ...) static_assert(BrocastType::name == BrocastType::name);
#define COUNT_ROW(...)
#include "server/transport/Allowances.def"
#undef MESSAGE_ROW
#undef EVENT_ROW
#undef COUNT_ROW

const std::unordered_map<std::type_index, RequestKind>& MessageKinds() {
    static const std::unordered_map<std::type_index, RequestKind> kinds = {
#define MESSAGE_ROW(name, ...) {typeid(::name), RequestKind::name},
#define EVENT_ROW(...)
#define COUNT_ROW(...)
#include "server/transport/Allowances.def"
#undef MESSAGE_ROW
#undef EVENT_ROW
#undef COUNT_ROW
    };
    return kinds;
}

/// By code; the envelope's own row for a code without one.
const std::vector<RequestKind>& EventKinds() {
    // Codes without a row are filled in as the table grows. With rows for codes 2 and 5 alone it
    // would have six elements, and 0, 1, 3 and 4 would hold `MPC2C_Brocast`. Rows may come in any
    // order of code.
    static const std::vector<RequestKind> kinds = [] {
        std::vector<RequestKind> byCode;
        const auto set = [&](BrocastType code, RequestKind kind) {
            const auto index = static_cast<size_t>(code);
            if (byCode.size() <= index) byCode.resize(index + 1, RequestKind::MPC2C_Brocast);
            byCode[index] = kind;
        };
#define MESSAGE_ROW(...)
#define EVENT_ROW(name, ...) set(BrocastType::name, RequestKind::name);
#define COUNT_ROW(...)
#include "server/transport/Allowances.def"
#undef MESSAGE_ROW
#undef EVENT_ROW
#undef COUNT_ROW
        return byCode;
    }();
    return kinds;
}

// Reads only the code at the front of `info`. One too short to hold a code counts as the bare
// envelope.
RequestKind KindOfEvent(const MPC2C_Brocast& envelope) {
    if (envelope.info().size() < sizeof(BrocastType)) return RequestKind::MPC2C_Brocast;
    Packet fields;
    fields.SetBytes(std::string_view(envelope.info()).substr(0, sizeof(BrocastType)));
    const int32_t code = fields.ReadInt();
    const auto& kinds = EventKinds();
    // The code comes out of the message, so both ends are checked before the cast, which would
    // turn a negative code into a huge index.
    return code >= 0 && code < std::ssize(kinds) ? kinds[static_cast<size_t>(code)] : RequestKind::MPC2C_Brocast;
}

/// Beyond any burst or wait that makes sense, and clear of what a double counts exactly.
constexpr double kMost = 1'000'000'000;

// "5/20" gives a burst of 5 and 20 seconds. "-" gives a share that counts nothing, which is a
// valid answer and distinct from `nullopt`, the sign of bad text.
std::optional<Share> ParseShare(std::string_view text) {
    if (text == "-") return Share();
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    // A number that does not parse becomes 0, which `sane` then refuses along with a typed 0.
    const double burst = engine::TryParse<double>(text.substr(0, slash)).value_or(0);
    const double seconds = engine::TryParse<double>(text.substr(slash + 1)).value_or(0);
    // A NaN fails the first comparison, and infinity the second.
    const auto sane = [](double value) { return value > 0 && value <= kMost; };
    if (!sane(burst) || !sane(seconds)) return std::nullopt;
    return Share{burst, seconds};
}

std::string ToString(const Share& share) {
    return share.Counts() ? fmt::format("{}/{}", share.burst, share.seconds) : "-";
}

} // namespace

std::span<const AllowanceRow> AllowanceRows() {
    return kRows;
}

const AllowanceRow* AllowanceRowNamed(std::string_view name) {
    // The pointer stays valid for the whole run, since it points into the constant table.
    const auto found = std::ranges::find(kRows, name, &AllowanceRow::name);
    return found == std::end(kRows) ? nullptr : &*found;
}

Allowances DefaultAllowances() {
    Allowances allowances;
    for (const AllowanceRow& row : kRows) allowances[static_cast<size_t>(row.kind)] = row.allowance;
    return allowances;
}

RequestKind KindOf(const NetMessage& message) {
    // Envelopes must be caught before the lookup by type, which sees one class for all events and
    // could not tell them apart.
    if (const auto* envelope = dynamic_cast<const MPC2C_Brocast*>(&message)) return KindOfEvent(*envelope);
    const auto& kinds = MessageKinds();
    const auto found = kinds.find(typeid(message));
    return found == kinds.end() ? RequestKind::Unlisted : found->second;
}

Allowance ParseAllowance(std::string_view name, std::string_view text) {
    const std::string trimmed(engine::Trim(text));
    // For "5/20 50/20" the gap is at 4, which leaves "5/20" for the account and "50/20" for the
    // address. Without a space both shares stay empty and the text is refused.
    const size_t gap = trimmed.find(' ');
    std::optional<Share> account;
    std::optional<Share> address;
    if (gap != std::string::npos) {
        account = ParseShare(std::string_view(trimmed).substr(0, gap));
        // Trimmed again, so that several spaces between the shares do no harm.
        address = ParseShare(engine::Trim(std::string_view(trimmed).substr(gap + 1)));
    }
    if (!account || !address) {
        throw std::runtime_error(fmt::format(
            "The setting \"{}\" must be two shares such as \"5/20 50/20\": a burst and its seconds for one account, "
            "then for one address, or \"-\" for none",
            name));
    }
    return {*account, *address};
}

std::string ToString(const Allowance& allowance) {
    return ToString(allowance.account) + " " + ToString(allowance.address);
}

} // namespace server
