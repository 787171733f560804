/*
 * Fills the rows that ChatLayout.cpp builds: a chat line with its bubble, and a friend in the
 * partner list. A row shares its record and can be given another by Init. For a chat line, Init
 * sets the text and the join button before SizeBubble, which measures both.
 */
#include "social/chat/ChatRows.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Image.h"
#include "protocol/Social.pb.h"
#include "social/cards/UIMenuOtherPlayerCard.h"
#include "social/chat/EmojiText.h"
#include "social/chat/UIMenuChat.h"
#include "social/menus/UIManager.h"
#include "social/widgets/PresenceText.h"

namespace {

// The words' insets of 22 on each side, and 6 to spare.
constexpr float kBubblePadding = 50;
constexpr float kJoinButtonWidth = 100;
/// What a row keeps free beside its bubble.
constexpr float kRowMargins = 200;
constexpr float kOneLine = 70;
/// Above and below the words, inside the bubble.
constexpr float kBubbleRims = 22;
constexpr float kNameHeight = 26;

} // namespace

bool IsInvitation(const ChatData& line) {
    return line.typeId == static_cast<int>(ChatType::WorldChat) && line.param != 0;
}

void UIChatListItem::Init(std::shared_ptr<ChatData> line, float listWidth) {
    chatData = std::move(line);
    icon->SetSprite(ZORP::UIManager::Instance()->Head(chatData->friendData->avatarid()));
    playerName->SetText(chatData->friendData->name());
    // The game writes the invitations; a player's own tags show as typed.
    msg->style.markup = true;
    msg->SetMessage(IsInvitation(*chatData) ? chatData->msg : engine::EscapeMarkup(chatData->msg));
    btn->SetActive(IsInvitation(*chatData));
    SizeBubble(listWidth);
}

void UIChatListItem::OnClickItem() {
    ZORP::UIMenuOtherPlayerCard::Open(chatData->friendData);
}

// A bubble is as wide as its words need up to `widest`, then wraps and grows taller. In a list of
// 761 on a wider screen the limit is 561: without a button, words of 300 give 350 by 70, while
// words of 600 would need 650, so they wrap at 511.
void UIChatListItem::SizeBubble(float listWidth) {
    const float forButton = btn->IsActive() ? kJoinButtonWidth : 0;
    const float wanted = msg->preferredWidth() + kBubblePadding + forButton;
    const float widest = std::max(std::min(listWidth, engine::Application::ScreenSize().x) - kRowMargins, 0.0f);
    // A long line wraps in a taller bubble, at the size of every other line.
    const float wordsWidth = widest - kBubblePadding - forButton;
    // The lower bound of 1 keeps the wrap width positive when the list is very narrow.
    const float wrapped = engine::MeasureText(msg->Text(), msg->style, std::max(wordsWidth, 1.0f)).y + kBubbleRims;
    const Vec2 size = wanted > widest ? Vec2{widest, std::max(kOneLine, wrapped)} : Vec2{wanted, kOneLine};

    Object().Get<UiRect>()->SetSize({listWidth, size.y + kNameHeight});
    msg->Object().Parent()->Get<UiRect>()->SetSize(size);
    UiRect& words = msg->Frame();
    // The right inset is worked out from the left one, as 22, or 122 beside a join button, and not
    // from its last value, so repeated calls do not add up.
    words.SetOffsets(words.OffsetMin(), {-words.OffsetMin().x - forButton, words.OffsetMax().y});
}

void UIChatFriendListItem::Init(std::shared_ptr<C_FriendData> player) {
    friendData = std::move(player);
    online->Forget();
    RefreshItem();
    SetRedPoint(false);
    SetSelect(false);
}

void UIChatFriendListItem::OnClickItem() {
    engine::Log::Info("Chat partner {}", friendData->accountid());
    chat->SetFriendSelect(this);
}

void UIChatFriendListItem::RefreshItem() {
    icon->SetSprite(ZORP::UIManager::Instance()->Head(friendData->avatarid()));
    playerName->SetText(friendData->name());
    online->ActorOnlineStateUpdate(*friendData);
}

void UIChatFriendListItem::SetSelect(bool isSelect) {
    bg->SetSprite(isSelect ? selectedBG : usualBG);
}

int64_t UIChatFriendListItem::AccountId() const {
    return friendData->accountid();
}
