#include "lobby/activity/PetTrial.h"

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/shop/Rewards.h"

std::shared_ptr<PetData> PetTrial::Offered() {
    for (const std::string& name : ListEntries(ConfigDyncmicClient::ins.PetRecommend)) {
        if (!LocalDB::GetEquipUnlockState(name, EquipType::Pet)) return XGlobal::Instance->GetEquip_Pet(name);
    }
    return nullptr;
}

bool PetTrial::IsRunning() {
    return LocalDB::GetTrailPet() != kDefaultItem;
}

void PetTrial::Begin(const std::string& petName) {
    if (!IsRunning()) LocalDB::SetCurrentEquip(LocalDB::GetSelectEquip(EquipType::Pet), TrialSlot::kPet);
    LocalDB::SetTrialPet(petName);
    LocalDB::UpdateSelectEquip(petName, EquipType::Pet);
}

void PetTrial::End() {
    if (!IsRunning()) return;
    LocalDB::UpdateSelectEquip(LocalDB::GetCurrentEquip(TrialSlot::kPet), EquipType::Pet);
    LocalDB::SetTrialPet(kDefaultItem);
}

void PetTrial::OnClickTry() {
    const auto pet = Offered();
    if (!pet) return;
    Rewards::OfferVideo("PetTry", [name = pet->name, window = Ref(this)] {
        Begin(name);
        if (window) window->ShowLent(true);
    });
}

void PetTrial::OnEnable() {
    ShowLent(false);
    const auto pet = Offered();
    if (!pet) return;
    petTryImg->SetSprite(pet->LoadIcon());
    lentPetImg->SetSprite(pet->LoadIcon());
    petNameTxt->SetText(LanguageConfig::Pick(pet->Cname));
}

void PetTrial::ShowLent(bool lent) {
    offer->SetActive(!lent);
    getTrailPet->SetActive(lent);
}
