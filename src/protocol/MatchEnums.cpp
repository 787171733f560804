/*
 * Gives each occupation a side by numeric range and a text name through one table searched in both
 * directions, so a name that parses turns back into itself.
 */
#include "protocol/MatchEnums.h"

#include <algorithm>
#include <utility>

using EnumType::OccupationType;

namespace {

using enum OccupationType;
// `None` has no row, so the text "None" does not parse. `NoOccupation` must stay first, because
// `OccupationKey` falls back to the first row.
constexpr std::pair<std::string_view, OccupationType> kNames[] = {
    {"NoOccupation", NoOccupation},
    {"Imitate", Imitate},
    {"Psychic", Psychic},
    {"Justice", Justice},
    {"Sheriff", Sheriff},
    {"Dorado", Dorado},
    {"Detective", Detective},
    {"Star", Star},
    {"Exequy", Exequy},
    {"EatBirdDuck", EatBirdDuck},
    {"Mute", Mute},
    {"Killer", Killer},
    {"Espionage", Espionage},
    {"Assassin", Assassin},
    {"Thief", Thief},
    {"SerialKiller", SerialKiller},
    {"GoofyBird", GoofyBird},
    {"DuelGoofyBird", DuelGoofyBird},
    {"Dove", Dove},
    {"Zavodar", Zavodar},
    {"Vulture", Vulture},
};

} // namespace

ActorType SideOf(OccupationType occupation) {
    // The comparisons rely on the enumerators' numeric bands: `Dove` (202) is neutral, `Mute`
    // (101) a killer, `Vulture` neutral and `Star` (8) an astronaut.
    if (occupation >= OccupationType::GoofyBird) return ActorType::Neutral;
    return occupation >= OccupationType::EatBirdDuck ? ActorType::Killer : ActorType::Astronaut;
}

std::optional<OccupationType> ParseOccupation(std::string_view name) {
    for (const auto& [text, occupation] : kNames) {
        if (text == name) return occupation;
    }
    return std::nullopt;
}

std::string_view OccupationKey(OccupationType occupation) {
    const auto* row = std::ranges::find(kNames, occupation, [](const auto& entry) { return entry.second; });
    return (row == std::end(kNames) ? kNames : row)->first;
}
