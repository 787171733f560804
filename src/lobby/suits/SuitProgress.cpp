/*
 * Turns watched videos and owned parts into progress toward a suit, stored in LocalDB under the
 * suit's name and measured against the price from XGlobal. CountVideo pays one video, then either
 * lends the suit or, once it is earned, unlocks its parts and credits the suits that share them.
 * The trial flag and the outfit put by also live in LocalDB, so nothing is held here between
 * calls.
 */
#include "lobby/suits/SuitProgress.h"

#include <algorithm>
#include <array>

#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "lobby/shop/Wardrobe.h"

namespace SuitProgress {
namespace {

struct Part {
    int slot; ///< A `TrialSlot`, which is also the part's number within a suit.
    EquipType type;
    std::string name;

    bool IsOwned() const { return LocalDB::GetEquipUnlockState(name, type); }
};

std::array<Part, 2> PartsOf(const SuitData& suit) {
    return {{{TrialSlot::kHat, EquipType::Hat, suit.SuitHat}, {TrialSlot::kSkin, EquipType::Skin, suit.SuitSkin}}};
}

// Progress stops at the price: with 4 of 6 paid, a part worth 3 stores 6, not 7.
void Pay(const SuitData& suit, int videos) {
    LocalDB::SetSuitVideoCount(suit.name, std::min(PaidFor(suit) + videos, PriceOf(suit)));
}

void EndTrial() {
    LocalDB::SetTrial(false);
    LocalDB::SetTrialSuit(-1);
}

void UnlockEquip(const SuitData& suit) {
    for (const Part& part : PartsOf(suit)) {
        // Find is dereferenced unchecked, so a suit has to pass CanBeEarned before it gets here.
        if (!part.IsOwned()) Wardrobe::Unlock(*Wardrobe::Find(part.name, part.type), part.type);
    }
}

// A second trial keeps the outfit that the first one put by. A part that is owned stays on afterwards.
void Trial(const SuitData& suit) {
    for (const Part& part : PartsOf(suit)) {
        if (!LocalDB::GetTrial()) LocalDB::SetCurrentEquip(LocalDB::GetSelectEquip(part.type), part.slot);
        if (part.IsOwned()) LocalDB::SetCurrentEquip(part.name, part.slot);
    }
    LocalDB::SetTrialSuit(suit.Id);
    // The flag goes up after both slots are saved; raised earlier, it would make the loop skip
    // saving the worn parts.
    LocalDB::SetTrial(true);
}

bool ShareAPart(const SuitData& a, const SuitData& b) {
    return a.SuitHat == b.SuitHat || a.SuitSkin == b.SuitSkin;
}

} // namespace

bool CanBeEarned(const SuitData& suit) {
    return XGlobal::Instance->GetSuitPrice(suit).has_value();
}

int PriceOf(const SuitData& suit) {
    return XGlobal::Instance->GetSuitPrice(suit).value_or(0);
}

int PaidFor(const SuitData& suit) {
    return LocalDB::GetSuitVideoCount(suit.name);
}

bool IsEarned(const SuitData& suit) {
    return LocalDB::getSuitLock(suit, suit.name);
}

bool IsOnTrial(const SuitData& suit) {
    return LocalDB::GetTrial() && LocalDB::GetTrialSuit() == suit.Id;
}

void CountOwnedParts(const SuitData& suit) {
    if (!CanBeEarned(suit)) return;
    for (const Part& part : PartsOf(suit)) {
        // The flag kept for each slot stops a part from being credited again on the next call.
        if (!part.IsOwned() || LocalDB::GetSelectSuitSingle(suit, part.slot) != 0) continue;
        Pay(suit, Wardrobe::Find(part.name, part.type)->price);
        LocalDB::SetSelectSuitSingle(suit, part.slot, 1);
    }
    if (IsEarned(suit) && IsOnTrial(suit)) EndTrial();
}

void CountVideo(const SuitData& suit) {
    if (!CanBeEarned(suit)) return;
    Pay(suit, 1);
    if (!IsEarned(suit)) {
        // Trial has to come before Wear, because it saves the outfit that Wear replaces.
        Trial(suit);
        return Wear(suit);
    }
    EndTrial();
    Wear(suit);
    // Unlocking precedes the loop, since CountOwnedParts credits other suits only for parts that
    // are already owned.
    UnlockEquip(suit);
    for (const auto& other : XGlobal::Instance->suitDatas) {
        if (IsEarned(*other) || !ShareAPart(suit, *other)) continue;
        CountOwnedParts(*other);
        if (IsEarned(*other)) UnlockEquip(*other);
    }
}

void Wear(const SuitData& suit) {
    for (const Part& part : PartsOf(suit)) LocalDB::UpdateSelectEquip(part.name, part.type);
}

} // namespace SuitProgress
