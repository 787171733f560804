#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "server/match/Player.h"

namespace server {

/// Ducks in Classic, seekers in Rariredo. It is also the number of ghost cards on sale.
constexpr int HunterCount(int playerCount) {
    return playerCount > 8 ? 2 : 1;
}

/// A comma-separated list of occupation names, "Duck" (one without an occupation), "Disguiser" and "Searcher".
/// Throws `std::invalid_argument`, with a line fit to show, for any other name.
std::vector<Role> ParseRoles(std::string_view list);

/// What is settled about a player's role before the deal.
struct Claim {
    std::optional<Role> role; ///< Ignored when it belongs to the other mode.
    bool ghostCard = false;
};

/// One role for each claim, in the same order.
std::vector<Role> DealRoles(GameMode mode, std::span<const Claim> claims, engine::RandomGenerator& random);

} // namespace server
