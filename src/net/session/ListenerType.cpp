/*
 * Converts listener kinds to their names and back through a table built from the same list as the
 * enum, where a name's index is its number.
 */
#include "net/session/ListenerType.h"

#include <algorithm>

#include "engine/base/Checked.h"

namespace {

/// Indexed by number: the list has every number from `Null` on, in order.
constexpr std::string_view kNames[] = {
    "NULL",
#define KIND(name, number) #name,
#include "net/session/ListenerType.def"
#undef KIND
};

// Kinds numbered 1, 2, 4 would fail at the third, where 3 is expected, and stop the build.
constexpr bool InNumberOrder() {
    int32_t next = 1;
#define KIND(name, number) \
    if ((number) != next++) return false;
#include "net/session/ListenerType.def"
#undef KIND
    return true;
}
static_assert(InNumberOrder(), "ListenerType.def lists the kinds from 1, in order and without a gap");

} // namespace

std::string_view ToString(ListenerType type) {
    return engine::At(kNames, static_cast<int>(type));
}

std::optional<ListenerType> ParseListenerType(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    // "NULL" gives `Null`, while an unknown name gives no value.
    return static_cast<ListenerType>(found - kNames);
}
