#include <algorithm>

#include <fmt/core.h>

#include "ads/AdMgrHelper.h"
#include "ads/Reporter.h"
#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Label.h"
#include "lobby/events/UIPetActivity.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/map/Map.h"
#include "match/map/MapManager.h"
#include "ui/end/EndUI.h"
#include "ui/language/LanguageConfig.h"

namespace {

/// The day's counters in the progress store. Daily task k is judged by counter k.
namespace Daily {
constexpr int kMatches = 1, kTasks = 2, kWins = 3, kMoreTasks = 4;
constexpr int kTaskCount = 5;
constexpr int kFirstClaimed = 5; ///< Task k's flag is this plus k.
constexpr int kRewarded = 10;
constexpr int kLast = 20;
/// How many rewarded tasks earn each of the weekend row's coupon amounts.
constexpr std::array kCouponSteps{3, 5};

void Add(int counter, int count) {
    LocalDB::SetTaskNum(counter, LocalDB::getTaskNum(counter) + count);
}
} // namespace Daily

XGlobal::GoldBonus GoldTable() {
    const auto& rows = XGlobal::Instance->goldBonus;
    return rows.empty() ? XGlobal::GoldBonus{} : *rows.front();
}

/// 0 where the list is too short.
int Entry(std::string_view list, size_t index, std::string_view separator) {
    const std::vector<int> numbers = ListIntegers(list, separator);
    return index < numbers.size() ? numbers[index] : 0;
}

int OutfitBonus() {
    const auto hat = XGlobal::Instance->GetEquip_Hat(LocalDB::GetSelectEquip(EquipType::Hat));
    const auto skin = XGlobal::Instance->GetEquip_Skin(LocalDB::GetSelectEquip(EquipType::Skin));
    return (hat ? hat->ClothGoldBonus : 0) + (skin ? skin->ClothGoldBonus : 0);
}

int DucksVotedOut() {
    const int64_t me = Actor::Local()->AccountId();
    return static_cast<int>(std::ranges::count_if(GameController::Instance->voteOustGhostActor,
                                                  [me](const auto& vote) { return vote.second == me; }));
}

/// Answers `gold`, so that a sum reads like the panel.
int ShowLine(Label& line, std::string_view caption, int gold, bool shown) {
    line.Object().Parent()->SetActive(shown);
    line.SetText(LanguageConfig::GetText(caption) + std::to_string(gold));
    return gold;
}

} // namespace

void EndUI::Awake() {
    if (XGlobal::gameMode == GameMode::Rariredo) return LocalDB::SetSkillTrail(false);
    LocalDB::SetGameRounds(LocalDB::GetGameRounds() + 1);
}

void EndUI::Start() {
    const Ref<Map> map = MapManager::instance->currentMap;
    if (!map || map->mapType != E_MapType::Planet) return;
    UIPetActivity::PetUnlock();
}

void EndUI::PayMatchGold(bool won) {
    if (Actor::Local()->type == ActorType::Neutral) {
        neutralTxt->Object().Parent()->SetActive(true);
    } else {
        const auto table = GoldTable();
        const int result =
            Entry(XGlobal::gameMode == GameMode::Classic ? table.Result : table.DmmResult, won ? 0 : 1, "_");
        GoldCount(ShowLine(*resultTxt, "胜利:", result, won));
    }
    sum->SetText(std::to_string(goldSum));
}

void EndUI::GoldCount(int result) {
    const auto table = GoldTable();
    const auto& counted = GameController::Instance->goldBonusItems;
    const bool classic = XGlobal::gameMode == GameMode::Classic;
    const ActorType side = Actor::Local()->type;
    const bool hunter = side == ActorType::Killer || side == ActorType::Searcher;
    const int base = Entry(classic ? table.Basic : table.DmmBasic, hunter ? 0 : 1, "_");
    const int voteGold = table.VoteGhost * DucksVotedOut();
    const int outfit = OutfitBonus();

    goldSum = result;
    goldSum += ShowLine(*basic, "基础加成:", base, base != 0);
    goldSum += ShowLine(*clothTxt, "服装加成", table.ClothParameter * outfit, outfit != 0);
    goldSum += ShowLine(*voteGhost, "投出鸭子:", voteGold, !hunter && voteGold != 0);
    if (hunter) {
        goldSum += ShowLine(*kill, "击杀:", (classic ? table.Kill : table.DmmKill) * counted.Kill, counted.Kill != 0);
        goldSum +=
            ShowLine(*urgentTaskTxt, "破坏设备:", table.UrgentTask * counted.UrgentTask, counted.UrgentTask != 0);
    } else {
        goldSum += ShowLine(*mission, "完成任务:", table.Mission * counted.Mission, counted.Mission != 0);
    }
    LocalDB::SetGold(LocalDB::GetGold() + goldSum);
}

void EndUI::CountMatch(bool won) {
    XGlobal::EndTrials();
    const int tasksDone = GameController::Instance->goldBonusItems.Mission;
    Daily::Add(Daily::kMatches, 1);
    Daily::Add(Daily::kWins, won ? 1 : 0);
    Daily::Add(Daily::kTasks, tasksDone);
    Daily::Add(Daily::kMoreTasks, tasksDone);
    DisposeTask();
}

void EndUI::DisposeTask() {
    if (!ConfigDyncmicClient::ins.DailyMissionOpen) {
        for (int counter = 0; counter <= Daily::kLast; ++counter) LocalDB::SetTaskNum(counter, 0);
        return;
    }
    const auto& weekends = XGlobal::Instance->weekendDataBases;
    const size_t weekend = activityData.activityPond;
    const std::string coupons = weekend < weekends.size() ? weekends[weekend]->Coupon : "";
    const std::vector<int> goals = ListIntegers(ConfigDyncmicClient::ins.DailyMissionNumber);

    // Task 0 is the lobby's.
    for (int task = 1; task < std::min<int>(std::ssize(goals), Daily::kTaskCount); ++task) {
        if (LocalDB::getTaskNum(task) < goals[task] || LocalDB::getTaskNum(Daily::kFirstClaimed + task) != 0) continue;
        LocalDB::SetTaskNum(Daily::kFirstClaimed + task, 1);
        Reporter::Event(fmt::format("Task_{}Complete", task));
        Daily::Add(Daily::kRewarded, 1);
        const auto step = std::ranges::find(Daily::kCouponSteps, LocalDB::getTaskNum(Daily::kRewarded));
        if (step != Daily::kCouponSteps.end())
            taskGetCouponNum += Entry(coupons, step - Daily::kCouponSteps.begin(), ",");
    }
    if (taskGetCouponNum > 0) LocalDB::SetCouponNum(LocalDB::GetCouponNum() + taskGetCouponNum);
}

void EndUI::GoldDouble() {
    Reporter::Event("DoubleGoldRequest");
    active = true;
    routine.Stop();

    const auto pay = [this] {
        doubleButton->SetActive(false);
        sum->SetText(fmt::format("{}<color=#FF0000><b>×2</b></color>", goldSum));
        ShowAdGold(goldSum);
        Reporter::Event("DoubleGoldComplete");
    };
    const auto closed = [this] {
        Reporter::Event("DoubleGoldClose");
        if (!UI_ADGold->IsActive()) StartCountDown();
    };
    const bool playing = AdMgrHelper::ShowAD(
        ADKind::Reward, {this, pay}, {}, [] { Reporter::Event("DoubleGoldPlay"); }, {this, closed},
        [] { Reporter::Event("DoubleGoldSkip"); });
    if (!playing) StartCountDown();
}

void EndUI::ShowAdGold(int gold) {
    LocalDB::SetGold(LocalDB::GetGold() + gold);
    ADGetGoldNum->SetText(std::to_string(gold));
    UI_ADGold->SetActive(true);
    engine::Audio::Play("ui/reward");
}
