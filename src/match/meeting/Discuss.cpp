/*
 * Runs a meeting from the discussion to the opening of the ejection popup. Show fixes the phase
 * deadlines on the server's clock, seats the players and starts a half-second check. CheckState
 * moves the meeting on when the countdown reaches zero, until OnExit sets curState back to None
 * and cancels the timers. Messages about votes, chat, speech, deaths and departures arrive in
 * mHandMsg and act on the rows in discussItem, which follow the order of allActors.
 */
#include "match/meeting/Discuss.h"

#include <algorithm>

#include "app/global/XGlobal.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/ports/AdRequests.h"
#include "core/screens/UIManager.h"
#include "core/time/TimeManager.h"
#include "core/util/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/figure/ActorAvatarView.h"
#include "match/meeting/ChatParam.h"
#include "match/meeting/DiscussChat.h"
#include "match/meeting/VoiceMode.h"
#include "net/battle/BattleServer.h"

using namespace engine;

namespace {

// BuildOpening plays its animation over these same 2 seconds; a smaller value would hide the
// banner before it has swept out.
constexpr float kOpeningTime = 2;
constexpr float kCheckPeriod = 0.5f;
constexpr int kSecondsTextId = 10049;

const char* CountdownOf(DiscussState state) {
    return state == DiscussState::Discuss ? "讨论倒计时："
           : state == DiscussState::Vote  ? "投票倒计时："
                                          : "公示倒计时：";
}

// The order of the tests decides who reads what: the result hint goes to living and dead alike,
// and in the other phases a dead player is told that he is out. A voteId of 0 counts as not having
// voted yet.
const char* HintOf(DiscussState state, const Actor& me) {
    if (state == DiscussState::VoteResult) return "看看大家都投给了谁";
    if (me.isDead) return "你已出局，不能投票";
    if (state == DiscussState::Discuss) return "谁是鸭子？先聊一聊吧";
    if (me.voteId != 0) return "等待其他人投票";
    return me.OccupationType == EnumType::OccupationType::Zavodar ? "鹈鹕只能弃票" : "点击一名玩家投票，或者弃票";
}

} // namespace

void Discuss::Show(const Payload& data, Action showAction, Action onHide) {
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    // Drops timers still pending from an earlier showing, which would otherwise run beside the new
    // ones.
    CancelCalls();
    opAnimation->SetActive(true);
    After(kOpeningTime, &Discuss::EndOpening);
    discussChat->Init();
    ShowChat(false);

    // The deadlines are all counted from one start time, so a late check in one phase does not
    // push back the next. Were the phases 60, 30 and 5 seconds long and the clock at 1000, they
    // would end at 1060, 1090 and 1095.
    const float discussExpireTime = TimeManager::GetServerTime() + DISCUSS_TIME;
    voteExpireTime = discussExpireTime + VOTE_TIME;
    voteResultExpireTime = voteExpireTime + VOTE_RESULT_TIME;
    voteCount = 0;
    OnDiscuss();
    Enter(DiscussState::Discuss, discussExpireTime);
    voteStartTxt->SetText(""); // The first count shows with the first check, half a second in.

    // Comes after OnDiscuss, because it goes through the actors that the rows were just given.
    SetMicrophoneBtn();
    Every(kCheckPeriod, kCheckPeriod, &Discuss::CheckState);
    AdRequests::ShowAD(ConfigDyncmicClient::ins.DiscussAD);
}

void Discuss::OnClickChat() {
    ShowChat(!openChat);
}

// Flips the setting and leaves the crossed picture to mHandMsg, which redraws it when EnableMic
// arrives.
void Discuss::OnClickEnableMicrophone() {
    XGlobal::SetEnableMicrophone(!XGlobal::enableMicrophone());
    MsgFacade::SendMsg(MsgType::EnableMic);
}

void Discuss::OnClickEnableMute(int row) {
    if (const DiscussItem* item = RowAt(row)) item->ToggleMute();
}

void Discuss::OnClick(SceneObject& button) {
    // The name has to match the one BuildRow gives the flag button.
    if (button.Name() == "Report") UIManager::Instance->ShowUI(UiType::Popup, "UIReport");
}

void Discuss::mHandMsg(MsgType msg, const Payload& body) {
    BaseUI::mHandMsg(msg, body);
    switch (msg) {
        case MsgType::Vote: return CountVote(MsgFacade::Read<MsgType::Vote>(body));
        case MsgType::VoteResult: return CloseVoteEarly();
        case MsgType::Chat:
            // A line that Receive turns down leaves the badge as it was; an accepted one lights it
            // if the panel is closed.
            if (discussChat->Receive(MsgFacade::Read<MsgType::Chat>(body))) newChatImg->SetActive(!openChat);
            return;
        case MsgType::StartSpeak:
        case MsgType::StopSpeak:
            if (const DiscussItem* row = RowOf(MsgFacade::Read<MsgType::StartSpeak, MsgType::StopSpeak>(body)))
                row->voice->SetActive(msg == MsgType::StartSpeak);
            return;
        case MsgType::EnableMic: return microphoneImg->SetActive(!XGlobal::enableMicrophone());
        case MsgType::PlayerLeave:
        case MsgType::ActorDie:
            return OnPlayerOut(MsgFacade::Read<MsgType::PlayerLeave, MsgType::ActorDie>(body),
                               msg == MsgType::PlayerLeave);
        default: return;
    }
}

void Discuss::EndOpening() {
    opAnimation->SetActive(false);
    if (Actor::Local()->isDead) AdRequests::ShowAD(ConfigDyncmicClient::ins.EnableDieDiscussAD);
}

void Discuss::CheckState() {
    // The count is cut to whole seconds, so a phase ends once less than one second is left: 0.7
    // becomes 0.
    if (ShowCountdown() > 0) return;
    switch (curState) {
        case DiscussState::Discuss: OnVote(); return Enter(DiscussState::Vote, voteExpireTime);
        case DiscussState::Vote: return OnVoteResult();
        case DiscussState::VoteResult: OnExit(); return UIManager::Instance->ShowUI(UiType::Popup, "KickPlayer");
        case DiscussState::None: return;
    }
}

// Both fields are set before the redraw, which reads them. The new caption shows at once instead
// of waiting for the next check.
void Discuss::Enter(DiscussState state, float until) {
    curState = state;
    expireTime = until;
    ShowCountdown();
    ShowHint();
}

/// Answers the whole seconds left.
int Discuss::ShowCountdown() {
    const int seconds = std::max(0, static_cast<int>(expireTime - TimeManager::GetServerTime()));
    voteStartTxt->SetText(LanguageConfig::GetText(CountdownOf(curState)) + std::to_string(seconds) +
                          LanguageManager::GetLanguageText(kSecondsTextId, "秒"));
    return seconds;
}

void Discuss::ShowHint() {
    hintTxt->SetText(LanguageConfig::GetText(HintOf(curState, *Actor::Local())));
}

void Discuss::OnDiscuss() {
    discussChat->Clear();
    voteConfirm->SetActive(false);
    deadImg->SetActive(Actor::Local()->isDead);

    const auto& actors = GameController::Instance->allActors;
    // Rows past the end of allActors are seated with null and hide themselves: with 3 actors and 5
    // rows, rows 3 and 4 stay empty.
    for (size_t i = 0; i < discussItem.size(); ++i) discussItem[i].Seat(i < actors.size() ? actors[i] : nullptr);
    skipBtn->Object().SetActive(true);
    skipBtn->SetInteractable(false);
    skipImg->SetActive(false);

    // Takes the first actor marked as reporter. If there is none, the iterator must not be
    // dereferenced, so the portrait is hidden and the caption emptied.
    const auto caller = std::ranges::find_if(actors, [](const auto& actor) { return actor->isReporter; });
    callerView->Object().SetActive(caller != actors.end());
    callerTxt->SetText(caller != actors.end() ? LanguageConfig::Format("{0}召集了会议", (*caller)->playerName) : "");
    if (caller != actors.end()) callerView->UpdateView((*caller)->Look());
}

void Discuss::OnExit() {
    curState = DiscussState::None;
    ShowChat(false);
    discussChat->Close();
    // Without this, CheckState would go on firing after the meeting is over.
    CancelCalls();
    MsgFacade::SendMsg(MsgType::OnDiscussOver);
    if (const auto me = Actor::Local(); me->curState == ActorState::InVent) me->SetState(ActorState::Idle);
    OnBack();

    // Seat does not touch the vote marks, so they would show again at the next meeting if they
    // were left here.
    for (const DiscussItem& row : discussItem) Utils::RemoveAllChild(row.beVotedContent);
    Utils::RemoveAllChild(skipBeVotedContent);
    microphoneBtn->SetInteractable(true);
}

void Discuss::ShowChat(bool open) {
    openChat = open;
    discussChat->Object().SetActive(open);
    newChatImg->SetActive(false);
}

void Discuss::SetMicrophoneBtn() {
    for (const DiscussItem& row : discussItem) {
        // ToggleMute flips the state, so the IsMuted test is what makes this lift mutes and never
        // set one.
        if (row.actor && !row.actor->isDead && row.IsMuted()) row.ToggleMute();
    }
    const Actor& me = *Actor::Local();
    if (me.ActorData.IsMute) XGlobal::SetEnableMicrophone(false);
    microphoneBtn->SetInteractable(!me.isDead && !me.ActorData.IsMute);
    microphoneBtn->Object().SetActive(CurrentVoiceMode() == VoiceMode::FreeTalk);
    BattleServer::ins->SendMicrophone();
    MsgFacade::SendMsg(MsgType::EnableMic);
}

void Discuss::OnPlayerOut(const Ref<Actor>& actor, bool left) {
    const DiscussItem* row = RowOf(actor);
    if (!row) return;
    row->StrikeOut();
    // One confirm pair is shared by the board, so it is hidden just when it sits on the row that
    // went out.
    if (voteConfirm->Parent() == row->voteComfirmContent) voteConfirm->SetActive(false);
    if (left) return row->ToggleMute();

    Audio::Play("match/kill");
    // What follows is for the local player's own death. SetMicrophoneBtn and ShowHint read isDead,
    // so it must be set before the ActorDie message is handled.
    if (!actor->hasLocalControl) return;
    deadImg->SetActive(true);
    SetMicrophoneBtn();
    SetVotingOpen(false);
    ShowHint();
}

DiscussItem* Discuss::RowOf(const Ref<Actor>& actor) {
    // Empty rows hold a null actor, so without the test of actor below, a null argument would find
    // the first empty seat.
    const auto row = std::ranges::find(discussItem, actor, &DiscussItem::actor);
    return actor && row != discussItem.end() ? &*row : nullptr;
}

DiscussItem* Discuss::RowAt(int row) {
    // Answers null for a negative index such as kSkipItem, for one past the last row and for an
    // empty seat, so callers need a single test.
    return row >= 0 && row < std::ssize(discussItem) && discussItem[row].actor ? &discussItem[row] : nullptr;
}
