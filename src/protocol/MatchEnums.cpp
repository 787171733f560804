#include "protocol/MatchEnums.h"

#include <utility>

using EnumType::OccupationType;

ActorType SideOf(OccupationType occupation) {
    if (occupation >= OccupationType::GoofyBird) return ActorType::Neutral;
    return occupation >= OccupationType::EatBirdDuck ? ActorType::Killer : ActorType::Astronaut;
}

std::optional<OccupationType> ParseOccupation(std::string_view name) {
    using enum OccupationType;
    static constexpr std::pair<std::string_view, OccupationType> kNames[] = {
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
    for (const auto& [text, occupation] : kNames) {
        if (text == name) return occupation;
    }
    return std::nullopt;
}
