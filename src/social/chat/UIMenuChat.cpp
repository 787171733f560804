/*
 * Runs the collapsed chat bar and the switch between it and the full panel. Update steps the bar
 * through the stored lines of chatTypeId about once a second and refreshes the unread marks.
 * curSelectIndex is the panel's tab: it starts out equal to chatTypeId, but can then move away
 * from it without changing the bar. Opening the panel goes through setSelect, which fills the
 * lists. Pushed messages arrive through listeners held between OnEnable and OnDisable.
 */
#include "social/chat/UIMenuChat.h"

#include "app/player/PlayerDataManager.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/util/Extensions.h"
#include "engine/base/Strings.h"
#include "engine/time/Time.h"
#include "net/session/MsgListener.h"
#include "protocol/Social.pb.h"
#include "social/chat/EmojiText.h"
#include "social/widgets/SocialLayout.h"

using namespace engine;

namespace {

constexpr float kFadeInSeconds = 0.15f;
constexpr float kSecondsPerLine = 1;
constexpr int kBarWidth = 24;
constexpr int kMostUnread = 99;

std::string ChannelName(int channel) {
    if (channel == UIMenuChat::kWorld) return LanguageManager::GetLanguageText(10043, "世界");
    if (channel == UIMenuChat::kFriend) return LanguageManager::GetLanguageText(10045, "好友");
    return LanguageConfig::GetText("房间");
}

/// Keeps the character with which the width passes the bar's. A character is as wide as its bytes; an emoji is 2.
std::string CutToBar(std::string_view words) {
    constexpr size_t kShortCode = 3;
    size_t end = 0;
    // The test comes before the character is added, so the one that crosses the limit is kept.
    // With three-byte characters the width is exactly 24 after eight, a ninth still goes in, and
    // the rest becomes the dots.
    for (int width = 0; end < words.size() && width <= kBarWidth;) {
        const std::string_view rest = words.substr(end);
        const bool emoji = EmojiText::CodeLength(rest) > 0;
        const int bytes = Extensions::IsChineseChar(Extensions::SubString(rest, 1));
        width += emoji ? 2 : bytes;
        end += emoji ? kShortCode : bytes;
    }
    return std::string(words.substr(0, end)) + (end < words.size() ? "..." : "");
}

} // namespace

void UIMenuChat::OnSetup() {
    inputField->editEnded.Add(this, &UIMenuChat::OnNameInPutOver);
    inputField->submitted.Add(this, &UIMenuChat::OnClickSend);
    scrollRect->scrolled.Add(this, &UIMenuChat::ScrollRectIsDraging);
}

void UIMenuChat::Init() {
    const auto canvasGroup = Object().Get<CanvasGroup>();
    // Earlier fades are finished first, so that they cannot overwrite the alpha set next.
    Tween::CompleteAll(canvasGroup);
    canvasGroup->SetAlpha(0);
    Tween::Fade(canvasGroup, 1, kFadeInSeconds);

    curTime = 0;
    // Has to precede OnClickCloseEmoji, which decides from curSelectIndex whether the world hint
    // is shown.
    curSelectIndex = chatTypeId;
    OnClickCloseEmoji();
    for (const auto& dot : redPoints) dot->SetActive(false);
    ShowPanel(false);
}

void UIMenuChat::SetChatType(int channel) {
    curSelectIndex = chatTypeId = channel;
    // The prompt is written first, and StepBar then replaces it if the channel has a line. An
    // empty channel keeps the prompt.
    ChangeChatMsgText();
    StepBar();
    SetFriendChatNum();
}

void UIMenuChat::OnClickChat() {
    Tween::CompleteAll(chatAll);
    chatAll->SetLocalScale({0, 1});
    Tween::ScaleX(chatAll, 1, kZoomSeconds).Ease(Ease::OutBack).RealTime();
    ShowPanel(true);
    // Forced, because the tab is already the current one and setSelect would otherwise return
    // without filling the panel.
    setSelect(curSelectIndex, true);
    if (selectFriendItem && curSelectIndex == kFriend) SetFriendSelect(selectFriendItem);
}

std::string UIMenuChat::BarLine(const ChatData& line) {
    // Markup is stripped before the cut, which could otherwise fall inside a tag, and escaping
    // comes after it, so that escapes neither count towards the width nor get split.
    const std::string words = CutToBar(ValidUtf8(IsInvitation(line) ? StripMarkup(line.msg) : line.msg));
    return "<color=#FFFF00>" + EscapeMarkup(line.friendData->name()) + "：</color>" + EscapeMarkup(words);
}

void UIMenuChat::OnEnable() {
    MsgListener::AddListener(ListenerType::D2C_TalkGet, {this, &UIMenuChat::SyncChat});
    MsgListener::AddListener(ListenerType::D2C_SyncFriendPlayerState, {this, &UIMenuChat::SyncFriendPlayerState});
    LanguageManager::LanguageChangedEvent.Add(this, &UIMenuChat::ChangeChatMsgText);
}

void UIMenuChat::OnDisable() {
    MsgListener::RemoveListener(ListenerType::D2C_TalkGet, {this, &UIMenuChat::SyncChat});
    MsgListener::RemoveListener(ListenerType::D2C_SyncFriendPlayerState, {this, &UIMenuChat::SyncFriendPlayerState});
    LanguageManager::LanguageChangedEvent.Remove(this, &UIMenuChat::ChangeChatMsgText);
}

void UIMenuChat::Update() {
    // Runs whichever tab is chosen, so a world lock also runs down while another channel is open.
    sendLimit_.Advance(Time::Delta(), curSelectIndex == kWorld);
    ShowSendButton();
    ShowRecruitTime(*RecruitButton);

    curTime += Time::RealDelta();
    if (curTime <= kSecondsPerLine) return;
    curTime = 0;
    StepBar();
    SetFriendChatNum();
}

void UIMenuChat::ShowPanel(bool shown) {
    chatObj->Parent()->SetActive(!shown);
    chatAll->Parent()->SetActive(shown);
}

Routine UIMenuChat::ClosePanel() {
    Tween::CompleteAll(chatAll);
    chatAll->SetLocalScale(1);
    Tween::ScaleX(chatAll, 0, kZoomSeconds).Ease(Ease::InBack).RealTime();
    // The panel stays active until the zoom has ended; hiding it sooner would cut the animation
    // short.
    co_await RealSeconds(kZoomSeconds);
    ShowPanel(false);
}

void UIMenuChat::StepBar() {
    const ChatLines lines = PlayerDataManager::ins->GetChatDatas(chatTypeId);
    int& index = curMsgCount.at(chatTypeId);
    // The index starts at -1 and stops at the last line: with three lines it goes 0, 1, 2 and
    // stays at 2 until a fourth arrives. With no lines it is -1 and the bar's text is left alone.
    // The cast keeps the subtraction signed.
    index = std::min(index + 1, static_cast<int>(lines.size()) - 1);
    if (index >= 0) chatMsg->SetMessage(BarLine(*lines[index]));
}

void UIMenuChat::ChangeChatMsgText() {
    chatTypeName->SetText(ChannelName(chatTypeId));
    chatMsg->SetMessage(LanguageManager::GetLanguageText(10042, "点击此处开始聊天"));
}

void UIMenuChat::SetFriendChatNum() {
    const PlayerDataManager& player = *PlayerDataManager::ins;
    const int fromFriends = player.GetChatFriendsNum(), fromRoom = player.GetChatTeamNum();
    chatCount->Object().Parent()->SetActive(fromFriends + fromRoom > 0);
    // A total of 120 shows as 99, while the dots below depend on the uncapped counts.
    chatCount->SetText(std::to_string(std::min(fromFriends + fromRoom, kMostUnread)));
    redPoints.at(kFriend)->SetActive(fromFriends > 0);
    redPoints.at(kRoom)->SetActive(fromRoom > 0);
    for (const auto& row : itemFriendList) row->SetRedPoint(player.GetChatFriendNum(row->AccountId()) > 0);
}
