#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/global/Cosmetics.h"

/// The rules for owning and wearing hats, skins and pets, apart from any screen.
namespace Wardrobe {

using Item = std::shared_ptr<BaseEquipmentData>;

/// The table of that kind; empty for colours.
std::vector<Item> Rows(EquipType type);
/// Null when the table lacks it.
Item Find(const std::string& name, EquipType type);
/// The first row for an unknown name; null only when the table is empty.
Item FindOrFirst(const std::string& name, EquipType type);
Item Worn(EquipType type);

/// Free or owned, and so not at the mercy of a clock.
bool IsKept(const BaseEquipmentData& item, EquipType type);
/// Part of the suit on trial, or the pet on trial.
bool IsOnTrial(const std::string& name, EquipType type);

/// Pays the whole price into the item.
void Unlock(const BaseEquipmentData& item, EquipType type);
/// Wears it now, and also once a running suit trial has ended.
void WearForGood(const std::string& name, EquipType type);
/// Takes off the worn item when only a timed grant allowed it, and that has run out. True when it did.
bool TakeOffIfExpired(EquipType type);
/// The same for the whole outfit.
void TakeOffExpired();

} // namespace Wardrobe
