/*
 * Answers questions about skills from the served item rows and keeps the player's stock through
 * LocalDB. A skill's number less one is its place both in the rows and in the icon list, so those
 * two must keep the same order.
 */
#include "match/rariredo/SkillTable.h"

#include <algorithm>
#include <array>

#include "app/config/CommaList.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/language/LanguageConfig.h"
#include "engine/base/Checked.h"

namespace {

constexpr std::array kIcons = {"hide",       "power_hide", "explore", "power_explore", "accelerate",
                               "decelerate", "sprint",     "agaric",  "trap"};

// Skill 1 gives 0. A skill of 0 wraps round to the largest size_t, which makes `at` throw.
size_t RowNumber(ActorSkill skill) {
    return static_cast<size_t>(skill) - 1;
}

} // namespace

std::vector<ActorSkill> SkillTable::Skills() {
    std::vector<ActorSkill> skills;
    // With 12 rows and 9 icons this gives skills 1 to 9, so each has both.
    const size_t count = std::min(XGlobal::Instance->itemDataBases.size(), kIcons.size());
    for (size_t number = 1; number <= count; ++number) skills.push_back(static_cast<ActorSkill>(number));
    return skills;
}

const ServerTables::ItemDataBase& SkillTable::RowOf(ActorSkill skill) {
    return *XGlobal::Instance->itemDataBases.at(RowNumber(skill));
}

std::string SkillTable::NameOf(ActorSkill skill) {
    return LanguageConfig::Pick(RowOf(skill).Cname);
}

std::string SkillTable::IconOf(ActorSkill skill) {
    return std::string("rariredo/skills/") + kIcons.at(RowNumber(skill));
}

bool SkillTable::IsFor(ActorSkill skill, SkillUser user) {
    // A Type of "0,2" admits Caught and Seeker.
    return std::ranges::count(ListIntegers(RowOf(skill).Type), static_cast<int>(user)) > 0;
}

int SkillTable::Owned(ActorSkill skill) {
    return LocalDB::GetSkillCount(static_cast<int>(skill));
}

void SkillTable::AddOwned(ActorSkill skill, int count) {
    // Added in 64 bits, so the sum can't overflow before it is clamped to an int.
    LocalDB::SetSkillCount(static_cast<int>(skill), engine::Saturated(int64_t{Owned(skill)} + count));
}
