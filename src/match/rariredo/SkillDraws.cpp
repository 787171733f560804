#include "match/rariredo/SkillDraws.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/ports/Reporter.h"
#include "engine/Application.h"
#include "engine/base/Checked.h"
#include "match/rariredo/SkillTable.h"

using SkillDraws::Winnings;

namespace {

using Weights = Table<ServerTables::SkillDrawConfig>;

constexpr int kOneDrawUses = 3;
constexpr int kTenDraws = 10;

/// The weights come from the served document: a negative one counts as none, and the sum stops short of the largest
/// int, so that a roll can still go one past it.
int TotalOf(const Weights& rows) {
    int64_t total = 0;
    for (const auto& row : rows) total += std::max(row->Probability, 0);
    return engine::Saturated(std::min<int64_t>(total, std::numeric_limits<int>::max() - 1));
}

/// The first row at which the running sum reaches `roll`. Rolls start at 0, so the first row has one chance extra.
std::optional<size_t> RowAt(const Weights& rows, int64_t roll) {
    for (size_t i = 0; i < rows.size(); ++i) {
        roll -= std::max(rows[i]->Probability, 0);
        if (roll <= 0) return i;
    }
    return std::nullopt;
}

Winnings Grant(Winnings won, const char* event) {
    const std::vector<ActorSkill> known = SkillTable::Skills();
    std::erase_if(won, [&](const auto& prize) { return std::ranges::count(known, prize.first) == 0; });
    for (const auto& [skill, count] : won) SkillTable::AddOwned(skill, count);
    if (!won.empty()) Reporter::Event(event);
    return won;
}

} // namespace

Winnings SkillDraws::DrawOne() {
    const Weights& rows = XGlobal::Instance->OneDrawData;
    const auto row = RowAt(rows, engine::Random().Range(0, TotalOf(rows) + 1));
    if (!row) return {};
    return Grant({{static_cast<ActorSkill>(rows[*row]->Id + 1), kOneDrawUses}}, "SkillADGet");
}

Winnings SkillDraws::CountTowardsTen() {
    const int watched = LocalDB::GetSkillDrawADCount() + 1;
    const bool due = watched >= ConfigDyncmicClient::ins.SkillTenDrawADNum;
    LocalDB::SetSkillDrawADCount(due ? 0 : watched);
    if (!due) return {};

    const XGlobal& tables = *XGlobal::Instance;
    Winnings won;
    for (int i = 0; i < kTenDraws; ++i) {
        const auto row = RowAt(tables.TenDrawData, engine::Random().Range(0, TotalOf(tables.TenDrawData)));
        if (!row || *row >= tables.skillDrawDatas.size()) continue;
        const auto& prize = tables.skillDrawDatas[*row];
        for (const ActorSkill skill : prize.skillTypes) won[skill] = engine::Saturated(int64_t{won[skill]} + prize.Num);
    }
    return Grant(std::move(won), "SkillTenADGet");
}
