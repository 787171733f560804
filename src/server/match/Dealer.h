#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "server/match/Role.h"

namespace server {

/// Ducks in Classic, seekers in Rariredo. It is also the number of ghost cards on sale.
constexpr int HunterCount(int playerCount) {
    return playerCount > 8 ? 2 : 1;
}

/// What is settled about a player's role before the deal.
struct Claim {
    std::optional<Role> role; ///< Ignored when it belongs to the other mode.
    bool ghostCard = false;
};

/// One role for each claim, in the same order.
std::vector<Role> DealRoles(GameMode mode, std::span<const Claim> claims, engine::RandomGenerator& random);

} // namespace server
