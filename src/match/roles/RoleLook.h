#pragma once

#include <string>

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"

class Actor;
struct CampPanelData;

/// How a player's role is shown. An occupation that the tables lack is shown as none.
namespace RoleLook {

inline constexpr Color kDuckName = Color::Hex(0xff5a52); ///< A red that reads on a dark outline.

bool HasOccupation(const Actor& actor);
const CampPanelData& PanelOf(const Actor& actor);
/// Sprite paths.
std::string BadgeOf(EnumType::OccupationType occupation);
std::string BadgeOf(const Actor& actor);
/// What the ducks take for one of their own.
bool PassesForDuck(const Actor& actor);

} // namespace RoleLook
