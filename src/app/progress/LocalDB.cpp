/*
 * Implements the progress calls that do more than a plain read or write: payments that end in
 * ownership, the per-part marks of a suit, the suit price check and the stored language. Values go
 * through the `ProgressKeys` constants to `DataPersist`, so the class itself keeps no state
 * between calls. Video and chip payments share one helper and differ only in the counter they add
 * to.
 */
#include "app/progress/LocalDB.h"

#include "app/global/XGlobal.h"
#include "core/language/LanguageManager.h"
#include "core/ports/Reporter.h"
#include "engine/base/Checked.h"

using namespace ProgressKeys;

namespace {

// The text service stands below the progress store and keeps its choice of language here.
[[maybe_unused]] const bool kLanguageHandedDown =
    (LanguageManager::storedChoice = {&LocalDB::GetLanguage, &LocalDB::SetLanguage}, true);

// The sum is made in 64 bits before it is narrowed, and it is stored even when it falls short.
// With price 3 and 1 already paid, a count of 1 stores 2 and returns false; one more stores 3,
// marks the item owned and returns true.
bool PayTowards(const ProgressKey<int>& counter, const BaseEquipmentData& item, EquipType type, int count) {
    const int total = engine::Saturated(int64_t{counter.Get(item.name, type)} + count);
    counter.Set(total, item.name, type);
    if (total < item.price) return false;
    LocalDB::UpdateEquipUnlockState(item.name, type, true);
    return true;
}

// Null for a sort other than 0 or 1, which the getter answers with 0 and the setter ignores.
const std::string* SuitPart(const Suit& suit, int sort) {
    if (sort == 0) return &suit.SuitHat;
    return sort == 1 ? &suit.SuitSkin : nullptr;
}

} // namespace

bool LocalDB::GetEquipUnlockState(const std::string& name, EquipType type) {
    return kOwned.Get(name, type);
}

void LocalDB::UpdateEquipUnlockState(const std::string& name, EquipType type, bool state) {
    Reporter::Event(name);
    kOwned.Set(state, name, type);
}

int LocalDB::GetEquipVideoCount(const std::string& name, EquipType type) {
    return kPaid.Get(name, type);
}

bool LocalDB::UpdateEquipVideoCount(const BaseEquipmentData& item, EquipType type, int count) {
    return PayTowards(kPaid, item, type, count);
}

int LocalDB::GetPetChipCount(const std::string& name, EquipType type) {
    return kPetChips.Get(name, type);
}

bool LocalDB::UpdatePetChipCount(const BaseEquipmentData& pet, EquipType type, int count) {
    return PayTowards(kPetChips, pet, type, count);
}

int LocalDB::GetSelectSuitSingle(const Suit& suit, int sort) {
    const std::string* part = SuitPart(suit, sort);
    return part ? kSuitPartCredited.Get(suit.name, *part) : 0;
}

void LocalDB::SetSelectSuitSingle(const Suit& suit, int sort, int state) {
    if (const std::string* part = SuitPart(suit, sort)) kSuitPartCredited.Set(state, suit.name, *part);
}

bool LocalDB::getSuitLock(const Suit& suit, const std::string& suitName) {
    // A suit without a price stays locked whatever was paid.
    const auto price = XGlobal::Instance->GetSuitPrice(suit);
    return price && GetSuitVideoCount(suitName) >= *price;
}

E_LanguageType LocalDB::GetLanguage() {
    // The key's fallback is 0, which would look like a stored language numbered 0, so presence is
    // tested first.
    if (!DataPersist::HasKey(kLanguage.Name())) return LanguageManager::Current();
    return static_cast<E_LanguageType>(kLanguage.Get());
}

void LocalDB::SetLanguage(E_LanguageType language) {
    kLanguage.Set(static_cast<int>(language));
}
