#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "protocol/Messages.h"

#define MESSAGE_ROW(name, ...) class name;
#define EVENT_ROW(...)
#define COUNT_ROW(...)
#include "server/transport/Allowances.def"
#undef MESSAGE_ROW
#undef EVENT_ROW
#undef COUNT_ROW

namespace server {

/// Each row of `Allowances.def`: a kind of request, by the name of its message, its event or its count.
enum class RequestKind : uint16_t {
#define ROW(name, ...) name,
#define MESSAGE_ROW ROW
#define EVENT_ROW ROW
#define COUNT_ROW ROW
#include "server/transport/Allowances.def"
#undef MESSAGE_ROW
#undef EVENT_ROW
#undef COUNT_ROW
#undef ROW
};

inline constexpr size_t kRequestKinds = static_cast<size_t>(RequestKind::Unlisted) + 1;

/// The service that takes a kind of request.
enum class Place { Realm, Gate, Match, Voice, Config, Any };

/// What one account or one address may spend of a kind: `burst` at once, all of it back within `seconds`.
struct Share {
    double burst = 0;
    double seconds = 0;

    /// A burst of 0 counts nothing.
    bool Counts() const { return burst > 0; }
    bool operator==(const Share&) const = default;
};

struct Allowance {
    Share account;
    Share address;
    bool operator==(const Allowance&) const = default;
};

/// By kind.
using Allowances = std::array<Allowance, kRequestKinds>;

struct AllowanceRow {
    RequestKind kind;
    std::string_view name;
    Place place;
    Allowance allowance;
};

/// Every row, in the order of the table.
std::span<const AllowanceRow> AllowanceRows();
/// Null when no row has that name.
const AllowanceRow* AllowanceRowNamed(std::string_view name);
/// As the table has them.
Allowances DefaultAllowances();

/// The row that counts a message: an event has that of its code, and one that no row names counts as `Unlisted`.
RequestKind KindOf(const NetMessage& message);

/// A message's row, for code that routes it: a message without one has no `kind`, and does not build.
template <class Message>
struct KindOfMessage;
#define MESSAGE_ROW(name, ...)                                 \
    template <>                                                \
    struct KindOfMessage<::name> {                             \
        static constexpr RequestKind kind = RequestKind::name; \
    };
#define EVENT_ROW(...)
#define COUNT_ROW(...)
#include "server/transport/Allowances.def"
#undef MESSAGE_ROW
#undef EVENT_ROW
#undef COUNT_ROW

/// Reads a setting of the form "5/20 50/20": the account's share, then the address's, each a burst and its seconds,
/// or "-" for one that counts nothing. Throws `std::runtime_error`, with a line fit to show, naming `name`.
Allowance ParseAllowance(std::string_view name, std::string_view text);
/// In the form that `ParseAllowance` reads.
std::string ToString(const Allowance& allowance);

} // namespace server
