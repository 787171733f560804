/*
 * Fills the player's own card from PlayerDataManager and saves an edited name. The name field is
 * opened by EditPlayerName and locked again on quitting; when editing ends, the text is checked,
 * filtered, cut and handed to OwnProfile::Rename. The ChangeName message sent there brings the
 * saved name back into the field through ProfileView.
 */
#include "social/cards/UIMenuMyPlayerCard.h"

#include "app/player/PlayerDataManager.h"
#include "engine/base/Strings.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "social/cards/OwnProfile.h"
#include "social/filter/SensitiveCfg.h"
#include "social/menus/UIManager.h"

using namespace engine;

namespace ZORP {
namespace {

// Both limits count UTF-16 units, so a Chinese character such as 好 counts as one and an emoji such
// as 😀 as two.
constexpr int kShortestName = 2;
constexpr int kLongestName = 10;

} // namespace

void UIMenuMyPlayerCard::Init() {
    CardMenu::Init();
    const PlayerDataManager& player = *PlayerDataManager::ins;
    profile->nameInput->SetText(player.roleData.Name);
    profile->ShowHead(player.roleData.headIndex);
    myPlayerID->SetText("ID: " + std::to_string(player.roleData.AccountID));
    myPlayerFansCount->SetText(std::to_string(player.getFriendFans()));
    myPlayerFollowCount->SetText(std::to_string(player.getFriendIdols()));
    myPlayerGetPraiseCount->SetText(std::to_string(player.roleData.likesCount));
}

void UIMenuMyPlayerCard::EditPlayerName() {
    profile->nameInput->SetInteractable(true);
    profile->nameInput->Focus();
}

void UIMenuMyPlayerCard::OnNameInPutOver() {
    const std::string& typed = profile->nameInput->Text();
    // A single unit or an unchanged name is not saved, and the field keeps what was typed.
    if (Utf16Length(typed) >= kShortestName && typed != PlayerDataManager::ins->roleData.Name) SavePlayerName();
}

void UIMenuMyPlayerCard::OnClickToShowPlayerIconSetting() {
    UIManager::Instance()->AddOverlayMenu(UIManager::Instance()->GetMenu(MenuType::PlayerIconSetting));
}

void UIMenuMyPlayerCard::UIResponse_Quit() {
    profile->nameInput->SetInteractable(false);
    CardMenu::UIResponse_Quit();
}

void UIMenuMyPlayerCard::SavePlayerName() {
    const std::string name = Utf16Slice(SensitiveCfg::SensitiveCheck(profile->nameInput->Text()), 0, kLongestName);
    OwnProfile::Rename(name);
}

} // namespace ZORP
