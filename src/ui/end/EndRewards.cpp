/*
 * Settles a match in gold, daily missions and coupons. PayMatchGold takes the rates from the first
 * row of the gold table and credits the total through GoldCount, which also writes the lines of
 * the panel; CountMatch then books the match and its coupons. goldSum keeps the total after that,
 * as GoldDouble pays the same amount once more for a video. Coupons are credited here but
 * announced later, from taskGetCouponNum.
 */
#include <algorithm>

#include <fmt/core.h>

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/DailyMissions.h"
#include "app/progress/LocalDB.h"
#include "core/language/LanguageConfig.h"
#include "core/ports/Reporter.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/map/Map.h"
#include "match/map/MapManager.h"
#include "ui/end/EndUI.h"
#include "ui/rewards/Rewards.h"

namespace {

XGlobal::GoldBonus GoldTable() {
    const auto& rows = XGlobal::Instance->goldBonus;
    // A copy, default-made when the table has no rows, so that callers need no check.
    return rows.empty() ? XGlobal::GoldBonus{} : *rows.front();
}

/// One of two amounts joined by "_"; 0 where it is missing.
int OfPair(std::string_view pair, bool first) {
    std::vector<int> amounts = ListIntegers(pair, "_");
    // Pads or cuts to two: "12" gives 12 and 0, "12_5" gives 12 and 5.
    amounts.resize(2);
    return amounts[first ? 0 : 1];
}

int OutfitBonus() {
    const auto hat = XGlobal::Instance->GetEquip_Hat(LocalDB::GetSelectEquip(EquipType::Hat));
    const auto skin = XGlobal::Instance->GetEquip_Skin(LocalDB::GetSelectEquip(EquipType::Skin));
    return (hat ? hat->ClothGoldBonus : 0) + (skin ? skin->ClothGoldBonus : 0);
}

int DucksVotedOut() {
    const int64_t me = Actor::Local()->AccountId();
    // Counts the entries whose second part is the local player's account.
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
    // The rariredo mode adds no round; it only clears the skill trail flag.
    if (XGlobal::gameMode == GameMode::Rariredo) return LocalDB::SetSkillTrail(false);
    LocalDB::SetGameRounds(LocalDB::GetGameRounds() + 1);
}

void EndUI::Start() {
    const Ref<Map> map = MapManager::instance->currentMap;
    if (!map || map->mapType != E_MapType::Planet) return;
    if (countPlanetMatch) countPlanetMatch();
}

void EndUI::PayMatchGold(bool won) {
    // Neutrals skip GoldCount, so goldSum stays 0, nothing is credited and the doubling cannot be
    // pressed.
    if (Actor::Local()->type == ActorType::Neutral) {
        neutralTxt->Object().Parent()->SetActive(true);
    } else {
        const auto table = GoldTable();
        // The first amount is for a win, the second for a defeat: with "10_4" a loser gets 4,
        // shown as the consolation. At most one of the two lines appears, and the amount is added
        // once, by GoldCount.
        const int result = OfPair(XGlobal::gameMode == GameMode::Classic ? table.Result : table.DmmResult, won);
        ShowLine(*consolationTxt, "参与奖:", result, !won && result != 0);
        GoldCount(ShowLine(*resultTxt, "胜利:", result, won));
    }
    sum->SetText(std::to_string(goldSum));
    doubleButton->Get<Button>()->SetInteractable(goldSum > 0);
}

void EndUI::GoldCount(int result) {
    const auto table = GoldTable();
    const auto& counted = GameController::Instance->goldBonusItems;
    const bool classic = XGlobal::gameMode == GameMode::Classic;
    const ActorType side = Actor::Local()->type;
    const bool hunter = side == ActorType::Killer || side == ActorType::Searcher;
    // Here the first amount is the hunter's.
    const int base = OfPair(classic ? table.Basic : table.DmmBasic, hunter);
    const int voteGold = table.VoteGhost * DucksVotedOut();
    const int outfit = OutfitBonus();

    // An astronaut with result 10, base 30, outfit 3 at ClothParameter 2, one vote at 8 and two
    // missions at 5 gets 10 + 30 + 6 + 8 + 10 = 64.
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
    Rewards::AddGold(goldSum);
}

void EndUI::CountMatch(bool won) {
    XGlobal::EndTrials();
    // Comes before DisposeTask, so that this match already counts when the missions are settled.
    DailyMissions::CountMatch(won, GameController::Instance->goldBonusItems.Mission);
    DisposeTask();
}

void EndUI::DisposeTask() {
    if (!ConfigDyncmicClient::ins.DailyMissionOpen) return DailyMissions::Clear();

    const auto& weekends = XGlobal::Instance->weekendDataBases;
    const size_t weekend = activityData.activityPond;
    // With two rows, an activityPond of 2 fails the test and no row is read.
    taskGetCouponNum = DailyMissions::Settle(weekend < weekends.size() ? weekends[weekend]->Coupon : "");
    Rewards::AddCoupons(taskGetCouponNum);
}

void EndUI::GoldDouble() {
    // Makes OnClickADDouble resume the countdown instead of starting the queue again.
    active = true;
    // Otherwise the next match could start during the video.
    routine.Stop();

    const auto pay = [end = Ref(this), gold = goldSum] {
        Rewards::AddGold(gold);
        if (end) end->ShowDoubled();
    };
    const auto closed = [this] {
        if (!UI_ADGold->IsActive()) StartCountDown();
    };
    if (!Rewards::OfferVideo("DoubleGold", pay, [] { Reporter::Event("DoubleGoldSkip"); }, {this, closed}))
        StartCountDown();
}

void EndUI::ShowDoubled() {
    // Hidden, so that the gold cannot be doubled twice. goldSum itself stays as it was: with 30
    // the sum reads 30×2 and the popup 30.
    doubleButton->SetActive(false);
    sum->SetText(fmt::format("{}<color=#FF0000><b>×2</b></color>", goldSum));
    ShowAdGold(goldSum);
}

void EndUI::ShowAdGold(int gold) {
    ADGetGoldNum->SetText(std::to_string(gold));
    UI_ADGold->SetActive(true);
    engine::Audio::Play("ui/reward");
}
