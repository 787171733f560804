/*
 * Answers which items exist, are kept, are on trial or have to come off. The rows come from
 * XGlobal, while choices, payments and clocks come from LocalDB; nothing is cached, so each call
 * sees the current state. Rows copies shared pointers into a new vector, so an item that Find
 * returns outlives that vector.
 */
#include "lobby/shop/Wardrobe.h"

#include <algorithm>

#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "engine/base/Checked.h"

namespace Wardrobe {

std::vector<Item> Rows(EquipType type) {
    const XGlobal& tables = *XGlobal::Instance;
    switch (type) {
        case EquipType::Skin: return {tables.skins.begin(), tables.skins.end()};
        case EquipType::Hat: return {tables.hats.begin(), tables.hats.end()};
        case EquipType::Pet: return {tables.petDatas.begin(), tables.petDatas.end()};
        default: return {};
    }
}

Item Find(const std::string& name, EquipType type) {
    const std::vector<Item> rows = Rows(type);
    const auto found = std::ranges::find(rows, name, &BaseEquipmentData::name);
    return found == rows.end() ? nullptr : *found;
}

Item FindOrFirst(const std::string& name, EquipType type) {
    if (Item found = Find(name, type)) return found;
    const std::vector<Item> rows = Rows(type);
    return rows.empty() ? nullptr : rows.front();
}

Item Worn(EquipType type) {
    return Find(LocalDB::GetSelectEquip(type), type);
}

bool IsKept(const BaseEquipmentData& item, EquipType type) {
    return item.IsAvailable(type) && !item.IsOnTimedGrant(type);
}

bool IsOnTrial(const std::string& name, EquipType type) {
    // Pets have a trial of their own, apart from the suits.
    if (type == EquipType::Pet) return name == LocalDB::GetTrailPet();

    const auto& suits = XGlobal::Instance->suitDatas;
    const int tried = LocalDB::GetTrialSuit();
    // The stored index may lie outside the table, so it is checked before use.
    if (!LocalDB::GetTrial() || !engine::HasIndex(suits, tried)) return false;
    return name == (type == EquipType::Hat ? suits[tried]->SuitHat : suits[tried]->SuitSkin);
}

void Unlock(const BaseEquipmentData& item, EquipType type) {
    // Where a video adds 1, this adds the full price at once: an item priced 5 gets 5.
    LocalDB::UpdateEquipVideoCount(item, type, item.price);
}

void WearForGood(const std::string& name, EquipType type) {
    // Pets are not part of a suit, so a suit trial leaves no slot to fill for them.
    if (type != EquipType::Pet && LocalDB::GetTrial()) {
        LocalDB::SetCurrentEquip(name, type == EquipType::Hat ? TrialSlot::kHat : TrialSlot::kSkin);
    }
    LocalDB::UpdateSelectEquip(name, type);
}

bool TakeOffIfExpired(EquipType type) {
    const Item worn = Worn(type);
    if (!worn || worn->IsAvailable(type) || IsOnTrial(worn->name, type)) return false;
    // No end time means there was no grant to run out, or that KeepAndWear cleared it.
    if (LocalDB::GetClockTime(worn->name) == 0) return false;
    LocalDB::UpdateSelectEquip(kDefaultItem, type);
    return true;
}

void TakeOffExpired() {
    for (const EquipType type : {EquipType::Hat, EquipType::Skin, EquipType::Pet}) TakeOffIfExpired(type);
}

} // namespace Wardrobe
