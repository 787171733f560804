/*
 * Turns a comma-separated list of names into roles, trimming each name before it is looked up.
 */
#include "server/match/Role.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace server {
namespace {

Role ParseRole(std::string_view name) {
    // These three names give a side alone; an occupation's side is derived from it, so the two
    // agree.
    if (name == "Duck") return {ActorType::Killer};
    if (name == "Disguiser") return {ActorType::Disguiser};
    if (name == "Searcher") return {ActorType::Searcher};
    if (const auto occupation = ParseOccupation(name)) return {SideOf(*occupation), *occupation};
    throw std::invalid_argument(fmt::format("\"{}\" is no occupation", name));
}

} // namespace

std::vector<Role> ParseRoles(std::string_view list) {
    std::vector<Role> roles;
    // Empty text gives no roles instead of an error.
    if (list.empty()) return roles;
    for (const std::string& name : engine::Split(list, ",")) roles.push_back(ParseRole(engine::Trim(name)));
    return roles;
}

} // namespace server
