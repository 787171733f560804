/*
 * Opens the main menu's overlays and asks for a reconnect when the session is down. Start shows
 * the editable profile and the world chat; after a login, LoginOK has PlayerDataManager
 * initialise, and its callback RoleInit opens the profile as read-only. Menus are fetched from
 * UIManager and handed to AddOverlayMenu; when the friend or profile menu is not found, the call
 * does nothing.
 */
#include "social/menus/MenuUI.h"

#include "app/config/ServerGameConfig.h"
#include "app/player/PlayerDataManager.h"
#include "core/time/LogicTime.h"
#include "engine/base/Log.h"
#include "protocol/SocialCodes.h"
#include "social/cards/UIMenuPlayerInfo.h"
#include "social/friends/UIMenuFriend.h"
#include "social/menus/UIManager.h"

using namespace engine;

namespace ZORP {
namespace {

using MenuType = UIMenuBase::MenuType;

constexpr int kChatWithoutRecruiting = 0;
constexpr int kHomeZoneSeconds = 8 * 3600;

} // namespace

void MenuUI::OnClickRank() {
    UIManager::Instance()->AddOverlayMenu(UIManager::Instance()->GetMenu(MenuType::Rank));
}

void MenuUI::OnClickFriend(int enterGame) {
    const auto friends = UIManager::Instance()->GetMenu<UIMenuFriend>(MenuType::Friend);
    if (!friends) return;
    // The mode goes in before the menu is shown, since its tabs and rows depend on it.
    friends->SetFriendType(enterGame);
    UIManager::Instance()->AddOverlayMenu(friends);
}

void MenuUI::LoginOK() {
    Log::Info("登录成功");
    PlayerDataManager::ins->Init({this, &MenuUI::RoleInit});
}

void MenuUI::RoleInit() {
    OpenProfile(UIMenuPlayerInfo::kReadOnly);
}

int MenuUI::GetTimestampSeconds() {
    return Logic::Utils::GetTimestampSecondsInt();
}

int MenuUI::GetTimestampDaySeconds() {
    // The clock's midnight, taken back eight hours: in a zone eight hours ahead of UTC, midnight
    // is 16:00 UTC on the day before.
    return static_cast<int>(DateTime::Now().Date().SecondsSince({})) - kHomeZoneSeconds;
}

void MenuUI::Start() {
    ins = this;
    OpenProfile(UIMenuPlayerInfo::kEditable);
    // Tested before the last line clears the flag, so the first entry asks for no reconnect.
    if (!FirstEnter) ReconnectIfDown();
    UIManager::Instance()->ShowChat(static_cast<int>(ChatType::WorldChat));
    UIManager::Instance()->SetChatMsgPosition(0, 250, 30, kChatWithoutRecruiting);
    FirstEnter = false;
}

void MenuUI::OpenProfile(int typeId) {
    const auto badge = UIManager::Instance()->GetMenu<UIMenuPlayerInfo>(MenuType::PlayerInfo);
    if (!badge) return;
    badge->SetTypeId(typeId);
    UIManager::Instance()->AddOverlayMenu(badge);
}

void MenuUI::ReconnectIfDown() {
    ServerGameConfig& gate = ServerGameConfig::ins;
    // A finished login, a reconnect already asked for or a connection under way is left alone.
    if (gate.mLogin || gate.mReConnect || gate.mConnecting) return;
    Log::Error("SetReConnect");
    gate.mReConnect = true;
}

} // namespace ZORP
