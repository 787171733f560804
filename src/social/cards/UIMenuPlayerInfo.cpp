/*
 * Shows the player on the lobby's badge once the login has named the account, and saves names from
 * three sources: typed, drawn at random, or stored. All of them pass through SavePlayerName, which
 * fits the name, writes it to the field and hands it to OwnProfile::Rename.
 */
#include "social/cards/UIMenuPlayerInfo.h"

#include "app/player/PlayerDataManager.h"
#include "app/player/RandomNames.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "social/cards/OwnProfile.h"
#include "social/menus/UIManager.h"

namespace ZORP {

void UIMenuPlayerInfo::SetTypeId(int typeId) {
    btnName->SetActive(typeId != kReadOnly);
    profile->nameInput->SetInteractable(typeId != kReadOnly);
}

void UIMenuPlayerInfo::OnClickRandName() {
    SavePlayerName(RandomNames::Draw());
}

void UIMenuPlayerInfo::OnClickButton() {
    UIManager::Instance()->AddOverlayMenu(UIManager::Instance()->GetMenu(MenuType::MyPlayerCard));
}

void UIMenuPlayerInfo::OnSetup() {
    profile->nameInput->editEnded.Add(this, &UIMenuPlayerInfo::OnNameInPutOver);
}

Routine UIMenuPlayerInfo::ShowOnceLoggedIn() {
    while (!PlayerDataManager::ins || PlayerDataManager::ins->roleData.AccountID == 0) co_await engine::NextFrame();

    const RoleData& me = PlayerDataManager::ins->roleData;
    // Saving here also sends the name, which Rename does not do while the account id is 0.
    if (me.Name.empty() || PlayerDataManager::IsPlaceholderName(me.Name)) {
        const std::string stored = PlayerDataManager::StoredName();
        SavePlayerName(stored.empty() ? RandomNames::DrawTrimmed() : stored);
    } else {
        profile->nameInput->SetText(me.Name);
        OwnProfile::TellLobby(me.Name);
    }
    profile->ShowHead(me.headIndex);
    text_ID->SetText(std::to_string(me.AccountID));
}

void UIMenuPlayerInfo::OnNameInPutOver() {
    SavePlayerName(profile->nameInput->Text());
}

void UIMenuPlayerInfo::SavePlayerName(const std::string& typed) {
    const std::string name = OwnProfile::Fit(typed);
    // Comes before Rename: for a blank name, Rename answers with the kept one through ChangeName,
    // and setting the field afterwards would blank it again.
    profile->nameInput->SetText(name);
    OwnProfile::Rename(name);
}

} // namespace ZORP
