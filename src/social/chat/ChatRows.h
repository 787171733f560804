#pragma once

#include <memory>

#include "app/player/PlayerRecords.h"
#include "core/Prelude.h"
#include "engine/resources/Sprite.h"

class EmojiText;
class PresenceText;
class UIMenuChat;

/// True for a world line that invites into a room. Its text is the game's own markup; all others are literal.
bool IsInvitation(const ChatData& line);

/// One line of the chat panel: the sender's head and name, and a bubble sized to the words.
class UIChatListItem : public Component {
public:
    Ref<Image> icon;
    Ref<Label> playerName;
    /// Its parent is the bubble.
    Ref<EmojiText> msg;
    /// An invitation's join button, which has no action.
    Ref<SceneObject> btn;

    void Init(std::shared_ptr<ChatData> line, float listWidth);
    /// Opens the sender's card.
    void OnClickItem();

private:
    void SizeBubble(float listWidth);

    std::shared_ptr<ChatData> chatData;
};

/// One friend in the friend channel's list of partners.
class UIChatFriendListItem : public Component {
public:
    Ref<Image> bg, icon;
    Ref<Label> playerName;
    Ref<PresenceText> online;
    Ref<SceneObject> redPoint;
    engine::SpritePtr usualBG, selectedBG;
    /// Shared with the player's lists, which keep its state current.
    std::shared_ptr<C_FriendData> friendData;
    Ref<UIMenuChat> chat;

    void Init(std::shared_ptr<C_FriendData> player);
    /// Chooses this partner in the panel.
    void OnClickItem();
    void RefreshItem();
    void SetRedPoint(bool isVisible) { redPoint->SetActive(isVisible); }
    void SetSelect(bool isSelect);
    int64_t AccountId() const;
};
