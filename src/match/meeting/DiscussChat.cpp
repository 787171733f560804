/*
 * Drives a chat panel that takes typed lines and, in push-to-talk mode, voice messages. Lines
 * typed here go through OnClickSend and lines that arrive as messages through Receive; both end in
 * Add, which builds the line and schedules the scroll. Holding the talk button sets isSpeak, and
 * while it is set Update paints the microphone level. Init and Close belong together, since they
 * switch the voice microphone on and off.
 */
#include "match/meeting/DiscussChat.h"

#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/ports/MatchVoice.h"
#include "core/screens/UIManager.h"
#include "core/util/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/figure/ActorAvatarView.h"
#include "match/meeting/ChatParam.h"
#include "match/meeting/VoiceMode.h"
#include "match/roles/RoleLook.h"
#include "net/battle/BattleServer.h"

using namespace engine;

namespace {

constexpr float kScrollDelay = 0.1f;

bool PushToTalk() {
    return CurrentVoiceMode() == VoiceMode::PushToTalk;
}

bool HasVoiceMessages() {
    return PushToTalk() && MatchVoice::IsOpen();
}

} // namespace

void ComponentChat::Report() {
    UIManager::Instance->ShowUI(UiType::Popup, "UIReport");
}

void DiscussChat::Init() {
    const VoiceMode mode = CurrentVoiceMode();
    micImg->SetFill(0);
    ShowTalkButton(false);
    // Called by hand to draw the counter for whatever text is still in the field.
    OnValueChangedChat();
    chatSwitchBtn->Object().SetActive(mode != VoiceMode::TextOnly && mode != VoiceMode::FreeTalk);
    voiceChatTxt->SetText(LanguageConfig::GetText(mode == VoiceMode::FreeTalk ? "自由对话" : "按住说话"));
    if (HasVoiceMessages()) MatchVoice::EnableMic(true);
}

void DiscussChat::Close() {
    if (isSpeak) OnPointerUpVoiceChat(); // The button goes while it is held, and will hear of no release.
    if (HasVoiceMessages()) MatchVoice::EnableMic(false);
}

void DiscussChat::Clear() {
    Utils::RemoveAllChild(scroll->content->Object());
}

void DiscussChat::Add(Ref<Actor> actor, const std::string& content) {
    // Names are coloured when speaker and reader are both ducks; other readers see white, which
    // gives nothing away.
    const bool bothDucks = actor->type == ActorType::Killer && Actor::Local()->type == ActorType::Killer;
    const auto line =
        Instantiate(BuildChatLine, Node(scroll->content->Object()), actor->hasLocalControl, actor->isDead);
    line->playerImg->UpdateView(actor->Look());
    line->nameTxt->SetText(actor->playerName);
    line->nameTxt->SetColor(bothDucks ? RoleLook::kDuckName : Color::White);
    line->contentTxt->SetText(content);
    After(kScrollDelay, &DiscussChat::Bottom);
}

bool DiscussChat::Receive(const ChatParam& line) {
    if (!line.actor || (line.actor->isDead && !Actor::Local()->isDead)) return false;
    Add(line.actor, line.content);
    Audio::Play("ui/message");
    return true;
}

void DiscussChat::OnClickSend() {
    // Cuts by UTF-16 units, the same measure the counter uses. With a limit of 30, a text of 35 is
    // sent as its first 30, and the counter reads 30/30.
    const std::string text = Utf16Slice(contentInput->Text(), 0, kMaxLength);
    const auto me = Actor::Local();
    if (text.empty() || !me) return;
    // The player's own line skips Receive, and with it the message sound.
    Add(me, text);
    BattleServer::ins->SendChat(me->AccountId(), text);
    contentInput->SetText("");
}

void DiscussChat::OnValueChangedChat() {
    wordLimitTxt->SetText(fmt::format("{}/{}", std::min(Utf16Length(contentInput->Text()), kMaxLength), kMaxLength));
}

void DiscussChat::OnClickVoiceChat() {
    if (CurrentVoiceMode() != VoiceMode::TextOnly) ShowTalkButton(true);
}

void DiscussChat::OnPointerDownVoiceChat() {
    isSpeak = true;
    // In push-to-talk mode the fill starts full and stays so until Update puts in a measured
    // level, which it does not do while voice is closed.
    micImg->SetFill(PushToTalk() ? 1 : 0);
    if (HasVoiceMessages()) MatchVoice::StartRecord();
}

void DiscussChat::OnPointerUpVoiceChat() {
    isSpeak = false;
    micImg->SetFill(0);
    if (HasVoiceMessages()) MatchVoice::StopRecord();
}

void DiscussChat::Update() {
    if (!isSpeak || !MatchVoice::IsOpen()) return;
    const int level = PushToTalk() ? MatchVoice::GetPttMicLevel() : MatchVoice::GetMicLevel();
    // The cast keeps the fraction: a level of 45 gives 0.45, where whole-number division would
    // give 0.
    micImg->SetFill(static_cast<float>(level) / 100);
}

void DiscussChat::ShowTalkButton(bool shown) {
    textControls->SetActive(!shown);
    voiceChatBtn->Object().SetActive(shown);
    // The icon shows where a press leads: the pencil back to typing, the microphone to talking.
    chatSwitchBtn->Object().FindChild("Icon")->Get<Image>()->SetSprite(shown ? "icons/pencil" : "icons/mic");
}

void DiscussChat::Bottom() {
    scroll->ScrollToBottom();
}
