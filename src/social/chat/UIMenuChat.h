#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/kit/UISelectButton.h"
#include "engine/scene/FirstValues.h"
#include "engine/tween/Tween.h"
#include "protocol/Messages.h"
#include "protocol/SocialCodes.h"
#include "social/chat/ChatRows.h"
#include "social/chat/WorldSendLimit.h"
#include "social/menus/UIMenuBase.h"

/// The lobby's chat: a bar that shows one channel a line at a time, and the panel that it opens. The lines and the
/// unread counts are `PlayerDataManager`'s. A channel's number is its `ChatType` and its tab's index.
class UIMenuChat : public ZORP::UIMenuBase {
public:
    static constexpr int kWorld = static_cast<int>(ChatType::WorldChat);
    static constexpr int kFriend = static_cast<int>(ChatType::FriendChat);
    static constexpr int kRoom = static_cast<int>(ChatType::RoomChat);
    static constexpr int kChannels = 3;
    /// The `typeId` with which the world channel offers to recruit.
    static constexpr int kRecruiting = 1;
    /// In UTF-16 units: an edit is cut to it once it ends.
    static constexpr int kLongestLine = 50;

    // The bar: UIMenuChat.cpp.

    void OnSetup() override;
    void Init() override;
    /// Picks the bar's channel, and the one that the panel opens on.
    void SetChatType(int channel);
    void OnClickChat();
    void OnCloseChatAll() { StartRoutine(ClosePanel()); }
    /// The bar's markup for a line: its sender, and as much of the words as fits.
    static std::string BarLine(const ChatData& line);

    /// Both parents are shown and hidden: of `chatObj` the bar, of `chatAll` the panel.
    Ref<SceneObject> chatObj, chatAll;
    /// Its parent is the unread badge.
    Ref<Label> chatCount;
    Ref<EmojiText> chatMsg;
    Ref<Label> chatTypeName;
    /// By channel.
    std::vector<Ref<SceneObject>> redPoints;

    // The lists: UIMenuChatLists.cpp.

    void UIResponse_Select(int index);
    void SetFriendSelect(Ref<UIChatFriendListItem> row);

    std::vector<Ref<UISelectButton>> BtnsSelect;
    Ref<ScrollView> scrollRect, friendScrollRect;
    Ref<Label> friendsOnline, roomTip;
    Ref<SceneObject> attentionTip;

    // Writing: UIMenuChatInput.cpp.

    void SetChatMsgPosition(int recruitTypeId);
    void OnClickSend();
    /// The picker stands over the world channel's hint, which gives way to it.
    void OnClickOpenEmoji();
    void OnClickCloseEmoji();
    void OnClickSelectEmoji(int index);

    Ref<InputField> inputField;
    Ref<Button> ChatButton;
    Ref<Label> ChatButtonText;
    Ref<SceneObject> emojiObj, RecruitButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowPanel(bool shown);
    Routine ClosePanel();
    void StepBar();
    void ChangeChatMsgText();
    void SetFriendChatNum();

    void setSelect(int index, bool force);
    void ListLines();
    void addChatItem(const std::shared_ptr<ChatData>& line);
    engine::Tween HoldAtBottom();
    void ScrollRectIsDraging(Vec2 position);
    void SyncChat(const D2C_TalkGet& push);
    void setFriendListData();
    void SyncFriendPlayerState(const D2C_SyncFriendPlayerState& push);
    void RefreshFriendOnlineTxt();
    void MarkRead(int64_t unreadKey);
    static void SetLeftOffset(UiRect& frame, float offset);

    void OnNameInPutOver();
    void Send(const std::string& words);
    void ShowSendButton();
    void SetRecruitButton();

    /// The line that the bar has reached in each channel. It outlives the lobby.
    static inline std::array<int, kChannels> curMsgCount{-1, -1, -1};
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, curMsgCount};
    int chatTypeId = kWorld;
    int curSelectIndex = kWorld;
    int typeId = 0;
    float curTime = 0;
    /// The player has scrolled up to read.
    bool isDraging = false;
    bool isChangeChat = false;
    engine::Tween tween;
    WorldSendLimit sendLimit_;
    std::map<std::shared_ptr<ChatData>, Ref<UIChatListItem>> chatRows_;
    std::vector<Ref<UIChatFriendListItem>> itemFriendList;
    Ref<UIChatFriendListItem> selectFriendItem;
};
