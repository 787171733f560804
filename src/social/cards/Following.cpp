/*
 * Filters follow requests before they go to the login helper: the player's own account gets a
 * notice, and one already followed is dropped silently.
 */
#include "social/cards/Following.h"

#include "app/player/PlayerDataManager.h"
#include "core/language/LanguageManager.h"
#include "core/ports/Reporter.h"
#include "net/session/LoginHelper.h"
#include "social/menus/UIManager.h"

using ZORP::UIManager;

void Following::Start(int64_t accountId) {
    if (accountId == PlayerDataManager::ins->roleData.AccountID) {
        return UIManager::ShowNotice(LanguageManager::GetLanguageText(10073, "无法关注自己！"));
    }
    if (PlayerDataManager::ins->checkInIdols(accountId)) return;
    Reporter::Event("Friends_Follow");
    LoginHelper::ins.MakeFriend(accountId);
}

void Following::AskToStop(int64_t accountId) {
    // Only the callback sends the removal; it copies the id, so it needs nothing from this call
    // later.
    UIManager::Instance()->ShowQuestion(LanguageManager::GetLanguageText(10072, "确定取消关注吗？"),
                                        Action::Unowned([accountId] { LoginHelper::ins.RemoveFriend(accountId); }));
}
