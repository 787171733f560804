/*
 * Shows another player's record and offers either follow or unfollow. Open puts the card on screen
 * and then gives it the record. The clicks only pass the account to Following; the buttons turn
 * over when a friend-add or friend-remove push arrives and setButtonState asks PlayerDataManager
 * again.
 */
#include "social/cards/UIMenuOtherPlayerCard.h"

#include "app/player/PlayerDataManager.h"
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/session/MsgListener.h"
#include "protocol/Social.pb.h"
#include "social/cards/Following.h"
#include "social/menus/UIManager.h"

namespace ZORP {
namespace {

constexpr ListenerType kFollowPushes[] = {ListenerType::D2C_SyncFriendAdd, ListenerType::D2C_SyncFriendRemove};

} // namespace

void UIMenuOtherPlayerCard::Open(std::shared_ptr<C_FriendData> player) {
    const auto card = UIManager::Instance()->GetMenu<UIMenuOtherPlayerCard>(MenuType::OtherPlayerCard);
    if (!card) return;
    UIManager::Instance()->AddOverlayMenu(card);
    // Follows in the same call as the overlay, because a push handled by the listeners of OnEnable
    // reads `friendData`, which is null before the first SetData.
    card->SetData(std::move(player));
}

void UIMenuOtherPlayerCard::SetData(std::shared_ptr<C_FriendData> player) {
    // The record is shared, not copied, so it lives at least as long as the card shows it.
    friendData = std::move(player);
    otherPlayerIcon->SetSprite(UIManager::Instance()->Head(friendData->avatarid()));
    otherPlayerName->SetText(friendData->name());
    otherPlayerID->SetText(LanguageConfig::GetText("用户ID：") + std::to_string(friendData->accountid()));
    otherPlayerGetPraiseCount->SetText(std::to_string(friendData->likecount()));
    otherPlayerFansCount->SetText(std::to_string(friendData->fanscount()));
    otherPlayerFollowCount->SetText(std::to_string(friendData->idolcount()));
    setButtonState();
}

void UIMenuOtherPlayerCard::OnClickFollowBtn() {
    Following::Start(friendData->accountid());
}

void UIMenuOtherPlayerCard::OnClickCancelFollow() {
    Following::AskToStop(friendData->accountid());
}

void UIMenuOtherPlayerCard::OnEnable() {
    for (const auto push : kFollowPushes)
        MsgListener::AddListener(push, {this, &UIMenuOtherPlayerCard::setButtonState});
}

void UIMenuOtherPlayerCard::OnDisable() {
    for (const auto push : kFollowPushes) {
        MsgListener::RemoveListener(push, {this, &UIMenuOtherPlayerCard::setButtonState});
    }
}

// Reads the player's list of followed accounts, not the click, so a cancelled question leaves the
// buttons as they were.
void UIMenuOtherPlayerCard::setButtonState() {
    const bool followed = PlayerDataManager::ins->checkInIdols(friendData->accountid());
    followBtn->SetActive(!followed);
    cancelFollowBtn->SetActive(followed);
}

} // namespace ZORP
