/*
 * Lends a recommended pet and later restores the player's own, using stored values alone. The
 * trial pet's name doubles as the running flag: `kDefaultItem` there means that no trial runs.
 */
#include "app/progress/PetTrialRecord.h"

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/DataPersist.h"
#include "app/progress/LocalDB.h"

std::shared_ptr<PetData> PetTrialRecord::Offered() {
    for (const std::string& name : ListEntries(ConfigDyncmicClient::ins.PetRecommend)) {
        if (!LocalDB::GetEquipUnlockState(name, EquipType::Pet)) return XGlobal::Instance->GetEquip_Pet(name);
    }
    return nullptr;
}

bool PetTrialRecord::IsRunning() {
    return LocalDB::GetTrailPet() != kDefaultItem;
}

// The trial and the worn pet are saved together: a trial is never recorded without its pet, nor ended by halves.

void PetTrialRecord::Begin(const std::string& petName) {
    const DataPersist::Batch together;
    // A second `Begin` during a trial must skip this: the worn pet is then the lent one, and
    // saving it would lose the player's own pet for `End`.
    if (!IsRunning()) LocalDB::SetCurrentEquip(LocalDB::GetSelectEquip(EquipType::Pet), TrialSlot::kPet);
    LocalDB::SetTrialPet(petName);
    LocalDB::UpdateSelectEquip(petName, EquipType::Pet);
}

void PetTrialRecord::End() {
    if (!IsRunning()) return;
    const DataPersist::Batch together;
    LocalDB::UpdateSelectEquip(LocalDB::GetCurrentEquip(TrialSlot::kPet), EquipType::Pet);
    LocalDB::SetTrialPet(kDefaultItem);
}
