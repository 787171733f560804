#pragma once

#include <string>

#include "app/global/ServerTables.h"
#include "protocol/MatchEnums.h"

/// The numbers by which an item row says who may use its skill.
enum class SkillUser { Caught, Hider, Seeker };

/// What the served item table says about the skills.
namespace SkillTable {

/// Those that have a row, in order.
std::vector<ActorSkill> Skills();
/// Throws for a skill without one.
const ServerTables::ItemDataBase& RowOf(ActorSkill skill);
/// In the current language.
std::string NameOf(ActorSkill skill);
std::string IconOf(ActorSkill skill);
bool IsFor(ActorSkill skill, SkillUser user);

int Owned(ActorSkill skill);
void AddOwned(ActorSkill skill, int count);

} // namespace SkillTable
