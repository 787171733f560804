#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "protocol/Messages.h"

class PresenceText;

class UISelectButton;

namespace ZORP {

/// The friends menu's tabs, in the order of their buttons.
enum class FriendTab { Idols, Fans, Nearby, Search };

/// One player in the friends menu, with a button that follows, unfollows or invites them.
class UIFriendListItem : public Component {
public:
    Ref<Image> icon;
    Ref<Label> playerName, playerId, score;
    Ref<PresenceText> online;
    Ref<UISelectButton> btn;
    std::shared_ptr<C_FriendData> friendData;

    /// `metres` counts only on the nearby tab. Search results never invite.
    void Init(FriendTab tab, bool inviteMode, std::shared_ptr<C_FriendData> player, double metres);
    void RefreshItem();
    void OnClickSelect();
    /// Opens the player's card.
    void OnClickItem();

    static std::string DistanceText(double metres);
    /// Not yet translated.
    static std::string_view ReputationTitle(int likeCount);

private:
    void ShowFollowButton();
    void ShowInviteButton();
    void Invite();

    FriendTab typeId = FriendTab::Idols;
    bool invites_ = false;
    double distance = 0;
};

} // namespace ZORP
