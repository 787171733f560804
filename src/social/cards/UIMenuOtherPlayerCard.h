/*
 * Declares a menu that holds one shared player record and shows it, opened through the static
 * Open.
 */
#pragma once

#include <memory>

#include "protocol/Messages.h"
#include "social/cards/CardMenu.h"

namespace ZORP {

/// Another player's card, with a button to follow or unfollow them.
class UIMenuOtherPlayerCard : public CardMenu {
public:
    Ref<Image> otherPlayerIcon;
    Ref<Label> otherPlayerName, otherPlayerID, otherPlayerFollowCount, otherPlayerFansCount, otherPlayerGetPraiseCount;
    // One is active and the other not, from the first SetData on.
    Ref<SceneObject> followBtn, cancelFollowBtn;

    static void Open(std::shared_ptr<C_FriendData> player);
    void SetData(std::shared_ptr<C_FriendData> player);
    void OnClickFollowBtn();
    void OnClickCancelFollow();

private:
    void OnEnable() override;
    void OnDisable() override;
    void setButtonState();

    // Null until SetData; the clicks and pushes rely on it.
    std::shared_ptr<C_FriendData> friendData;
};

} // namespace ZORP
