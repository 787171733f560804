#pragma once

#include <vector>

#include "social/friends/UIFriendListItem.h"
#include "social/menus/UIMenuBase.h"

namespace ZORP {

class UIMenuFindFriend;

/// Lists the players followed, the fans, those nearby or a search's results. A push changes rows but adds none.
class UIMenuFriend : public UIMenuBase {
public:
    static constexpr int kNormalMode = 0;
    static constexpr int kInviteMode = 1;

    /// In the order of `FriendTab`.
    std::vector<Ref<UISelectButton>> BtnsSelect;
    Ref<ScrollView> parentList;
    Ref<UIMenuFindFriend> findFriend;
    Ref<Label> txtTitle;
    Ref<SceneObject> RecruitButton;

    void SetFriendType(int mode);
    int GetFriendType() const { return typeId; }
    void Init() override;

    void UIResponse_Select(FriendTab tab) { setSelect(tab, false); }
    void UIResponse_AddFriend();
    /// From a search back to the tabs; from any other tab, closes.
    void UIResponse_Quit();
    void setFindFriendResult(const std::string& userName);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowTabButtons(bool searching);
    void setSelect(FriendTab tab, bool force);
    void HideRows();
    /// Shows a player in the next free row.
    void AddRow(std::shared_ptr<C_FriendData> player, double metres = 0);
    void OpenNearby();
    Routine Search(std::string userName);
    Routine setFindNearFriendResult();

    /// Empty when no row holds that account.
    Ref<UIFriendListItem> RefreshFriend(int64_t accountId);
    void SyncFriendAdd(const D2C_SyncFriendAdd& push);
    void SyncFriendRemove(const D2C_SyncFriendRemove& push);
    void SyncFriendPlayerState(const D2C_SyncFriendPlayerState& push);

    int typeId = kNormalMode;
    FriendTab curSelectIndex = FriendTab::Idols;
    std::vector<Ref<UIFriendListItem>> itemList;
    size_t rowsInUse_ = 0;
    /// The search or nearby request whose reply is still wanted.
    RoutineHandle request_;
};

} // namespace ZORP
