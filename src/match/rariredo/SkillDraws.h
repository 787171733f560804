#pragma once

#include <map>

#include "protocol/MatchEnums.h"

/// The two draws that videos pay for. Each stores what it has won and returns it; an empty table wins nothing.
namespace SkillDraws {

using Winnings = std::map<ActorSkill, int>;

/// Three uses of one skill.
Winnings DrawOne();
/// Counts a video, and draws ten prizes when enough have been watched.
Winnings CountTowardsTen();

} // namespace SkillDraws
