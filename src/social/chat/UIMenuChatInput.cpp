/*
 * Handles what the player writes in the panel: emoji, filtering, sending and the look of the send
 * button. Ending an edit masks and shortens the field's text, and OnClickSend passes on what the
 * field then holds. Sending to the world is counted in sendLimit_, which OnClickSend and
 * ShowSendButton both consult.
 */
#include "core/language/LanguageManager.h"
#include "engine/base/Strings.h"
#include "engine/widgets/InputField.h"
#include "net/session/LoginHelper.h"
#include "social/chat/EmojiText.h"
#include "social/chat/UIMenuChat.h"
#include "social/filter/SensitiveCfg.h"
#include "social/menus/UIManager.h"

namespace {

/// Where the input field begins.
constexpr float kBesideEmoji = 105, kBesideRecruit = 215;

} // namespace

void UIMenuChat::SetChatMsgPosition(int recruitTypeId) {
    // Stored first, since SetRecruitButton reads it.
    typeId = recruitTypeId;
    SetRecruitButton();
}

void UIMenuChat::OnClickSend() {
    // The field's submit event also leads here, so disabling the button would not be enough to
    // hold a line back. The text stays in the field during the lock.
    if (curSelectIndex == kWorld && sendLimit_.IsLocked()) return;
    if (!inputField->Text().empty()) {
        Send(inputField->Text());
        inputField->SetText({});
    }
    ShowSendButton();
    // Sending returns the player to the newest line, and clearing isDraging afterwards lets later
    // lines scroll into view again.
    HoldAtBottom().OnComplete({this, [this] { isDraging = false; }});
}

void UIMenuChat::OnClickOpenEmoji() {
    emojiObj->SetActive(true);
    attentionTip->SetActive(false);
}

void UIMenuChat::OnClickCloseEmoji() {
    emojiObj->SetActive(false);
    attentionTip->SetActive(curSelectIndex == kWorld);
}

// A picked emoji goes in after the cut, since the click on the picker ended the edit.
void UIMenuChat::OnClickSelectEmoji(int index) {
    inputField->SetText(inputField->Text() + EmojiText::CodeOf(index));
    OnClickCloseEmoji();
}

// The filter sees the whole line, so that the cut cannot split a word it would hide.
void UIMenuChat::OnNameInPutOver() {
    // The mask writes one asterisk per UTF-16 unit, so the cut at 50 falls at the same place as in
    // the unmasked text.
    inputField->SetText(engine::Utf16Slice(SensitiveCfg::SensitiveCheck(inputField->Text()), 0, kLongestLine));
}

void UIMenuChat::Send(const std::string& words) {
    if (curSelectIndex == kFriend && !selectFriendItem) return ZORP::UIManager::ShowNotice("请先选择好友");
    const int64_t receiver = curSelectIndex == kFriend ? selectFriendItem->AccountId() : 0;
    LoginHelper::ins.sendChatMsg(curSelectIndex, words, receiver, receiver);
    // Counted after sending: the third line still goes out, and the lock applies from the next
    // one.
    if (curSelectIndex == kWorld) sendLimit_.CountLine();
}

void UIMenuChat::ShowSendButton() {
    const bool locked = curSelectIndex == kWorld && sendLimit_.IsLocked();
    ChatButton->SetInteractable(!locked);
    ChatButtonText->SetText(locked ? std::to_string(sendLimit_.SecondsLeft()) +
                                         LanguageManager::GetLanguageText(10049, "秒")
                                   : LanguageManager::GetLanguageText(10034, "发送"));
}

void UIMenuChat::SetRecruitButton() {
    const bool shown = typeId == kRecruiting && curSelectIndex == kWorld;
    // The field starts at 215 instead of 105 while the button is shown, which leaves room for it.
    RecruitButton->SetActive(shown);
    SetLeftOffset(*inputField->Object().Get<UiRect>(), shown ? kBesideRecruit : kBesideEmoji);
}
