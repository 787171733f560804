/*
 * Turns the running row of the pass table into ten steps and pays those the day's videos have
 * reached. Running picks the row, and the constructor spreads its gold and reward lists over the
 * steps. Progress and claimed signs live in LocalDB, not in the track, so claiming can be repeated
 * and pays only what is new.
 */
#include "lobby/pass/PassTrack.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/config/CommaList.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/ports/Reporter.h"
#include "engine/base/Checked.h"
#include "engine/resources/Resources.h"
#include "ui/activity/BaseActivity.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

/// The kinds of a row's five rewards; none stands for a suit, which is given by its position.
constexpr std::optional<EquipType> kRewardKinds[] = {EquipType::Hat, EquipType::Pet, EquipType::Skin, std::nullopt,
                                                     EquipType::Pet};

PassTrack::Prize FindPrize(const std::string& name, std::optional<EquipType> type) {
    if (type) return {.type = *type, .item = Wardrobe::Find(name, *type)};
    const auto& suits = XGlobal::Instance->suitDatas;
    // A suit's entry is its index in `suitDatas`. Text that is no number becomes -1 and so finds
    // no suit.
    const int position = TryParse<int>(name).value_or(-1);
    return {.suit = HasIndex(suits, position) ? suits[position] : nullptr};
}

void LendSuit(const SuitData& suit) {
    suit.GrantForATime();
    // Read after the grant, so that hat and skin run out together with the suit. Parts already
    // owned keep their state.
    const int end = LocalDB::GetClockTime(suit.name);
    if (!LocalDB::GetEquipUnlockState(suit.SuitHat, EquipType::Hat)) LocalDB::SetClockTime(suit.SuitHat, end);
    if (!LocalDB::GetEquipUnlockState(suit.SuitSkin, EquipType::Skin)) LocalDB::SetClockTime(suit.SuitSkin, end);
}

void Give(const PassTrack::Prize& prize, const PassTexts& texts) {
    if (!prize.item && !prize.suit) return;
    BaseActivity::getRewardQueue.emplace(prize.Icon(), texts.day);
    // A pet takes two entries in the pop-up, one for the loan and one for its chip.
    if (prize.IsPet()) BaseActivity::getRewardQueue.emplace(prize.Icon(), texts.one);

    if (prize.suit) return LendSuit(*prize.suit);
    if (LocalDB::GetEquipUnlockState(prize.item->name, prize.type)) return;
    prize.item->GrantForATime();
    if (prize.IsPet()) LocalDB::UpdatePetChipCount(*prize.item, EquipType::Pet, 1);
}

} // namespace

SpritePtr PassTrack::Prize::Icon() const {
    if (suit) return suit->LoadIcon();
    return item ? item->LoadIcon() : nullptr;
}

PassTrack::PassTrack(const std::string& gold, const std::string& rewards) : steps_(kSteps) {
    std::vector<int> amounts = ListIntegers(gold);
    // A short list is filled up with zeros and a long one cut, so that each step has an amount.
    amounts.resize(kSteps);
    for (int i = 0; i < kSteps; ++i) steps_[i].gold = amounts[i];

    std::vector<std::string> names = ListEntries(rewards);
    names.resize(std::size(kRewardKinds));
    // The five rewards land on indices 1, 3, 5, 7 and 9, which puts the pets at 3 and 9.
    // `kPetSteps` in UIGataPass.cpp must agree.
    for (int i = 0; i < Count(names); ++i) steps_[2 * i + 1].prize = FindPrize(names[i], kRewardKinds[i]);
}

std::optional<PassTrack> PassTrack::Running() {
    for (const auto& row : XGlobal::Instance->passDataBases) {
        if (BaseActivity::ActivityDataHandle(ListIntegers(row->Time))) return PassTrack(row->Gold, row->Reward);
    }
    return std::nullopt;
}

int PassTrack::StepsReached() {
    // Videos beyond the tenth add no step.
    return std::clamp(LocalDB::GetDayRewardVideoNum(), 0, kSteps);
}

int PassTrack::ClaimReachedSteps(const PassTexts& texts) const {
    int gold = 0;
    for (int step = StepsReached() - 1; step >= 0; --step) {
        if (LocalDB::GetRewardSign(step)) continue;
        // Signed before anything is given, so a later call skips this step.
        LocalDB::SetRewardSign(step, true);
        Reporter::Event(fmt::format("Pass{:02}", step + 1));
        gold = Saturated(int64_t{gold} + steps_[step].gold);
        Give(steps_[step].prize, texts);
    }
    // Prizes have been given by now; only the coin entry and the payment are left out.
    if (gold == 0) return 0;
    BaseActivity::getRewardQueue.emplace(Resources::LoadSprite("shop/fittings/coins"), fmt::format("x{}", gold));
    Rewards::AddGold(gold);
    return gold;
}
