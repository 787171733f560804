/*
 * Takes a search text and hands it to the friends menu. Show must run first, because it stores the
 * menu that onClickOK calls.
 */
#include "social/friends/UIMenuFindFriend.h"

#include "engine/widgets/InputField.h"
#include "social/friends/UIMenuFriend.h"
#include "social/menus/UIManager.h"

namespace ZORP {

void UIMenuFindFriend::Show(Ref<UIMenuFriend> menu) {
    friendMenu = menu;
    Object().SetActive(true);
    inputField->SetText({});
    inputField->Focus();
    UIMenuBase::ZoomIn(*bg);
}

void UIMenuFindFriend::onClickOK() {
    if (inputField->Text().empty()) return UIManager::ShowNotice("玩家昵称或ID不能为空！");
    onClickClose();
    // The text is still there: closing only hides the popup, and the next Show clears it.
    friendMenu->setFindFriendResult(inputField->Text());
}

Routine UIMenuFindFriend::StartCloseUI() {
    co_await UIMenuBase::ZoomOut(bg);
    Object().SetActive(false);
}

} // namespace ZORP
