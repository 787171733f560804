#pragma once

#include <string_view>
#include <vector>

#include "protocol/MatchEnums.h"

namespace server {

using EnumType::OccupationType;

struct Role {
    ActorType side = ActorType::None;
    OccupationType occupation = OccupationType::NoOccupation;

    bool operator==(const Role&) const = default;
};

/// A comma-separated list of occupation names, "Duck" (one without an occupation), "Disguiser" and "Searcher".
/// Throws `std::invalid_argument`, with a line fit to show, for any other name.
std::vector<Role> ParseRoles(std::string_view list);

} // namespace server
