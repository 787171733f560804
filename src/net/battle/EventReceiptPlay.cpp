/*
 * Applies the events of play: kills, meetings, votes and skills. A meeting starts with
 * ReportDeadBody or Emergency, which ask MeetingRefused first and then share StartMeeting. That
 * sets `isVoting`, which holds back a game result until VoteEnd clears it and shows what has
 * waited. Several handlers use the local actor or its PlayerController untested, so both must
 * exist before these events are let through.
 */
#include "app/global/XGlobal.h"
#include "core/screens/Tips.h"
#include "core/screens/UIManager.h"
#include "engine/audio/Audio.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/kill/Deadbody.h"
#include "match/player/PlayerController.h"
#include "net/battle/BattleServer.h"
#include "net/battle/EventReceipt.h"
#include "net/battle/SyncablePlayer.h"

using EnumType::OccupationType;

namespace {

/// What the meeting's splash is shown with when the button called it.
constexpr int64_t kNoBody = -1;

// Takes an unknown player or one without a body and then does nothing, so callers can pass a
// lookup unchecked.
void RemoveBodyOf(const Ref<Actor>& victim) {
    if (victim && victim->deadbody) victim->deadbody->ReportOver();
}

/// Whoever kills the Dorado reports the body in spite of itself.
void ReportOwnKill(const Actor& victim) {
    // The body is used untested, so Kill calls this only after Dead.
    victim.deadbody->UpdateVisable();
    // The killer may still be lunging, and so be out of reporting range.
    PlayerController::Instance->SetTargetDeadbody(victim.deadbody);
    PlayerController::Instance->Report();
}

void StartMeeting(const Ref<Actor>& caller, int64_t bodyId) {
    XGlobal::Instance->isVoting = true;
    GameController::Instance->ClearActorsVoteId();
    GameController::Instance->ClearActorsReporter();
    // Must follow ClearActorsReporter, which would otherwise wipe the caller's mark. With an
    // unknown caller the meeting still begins, without a reporter.
    if (caller) caller->sync->Report();
    MsgFacade::SendMsg(MsgType::OnDiscussStart);
    UIManager::Instance->ShowUI(UiType::Popup, "tip_animations", bodyId);
    PlayerController::Instance->ResetPos();
    Actor::Local()->CheckZavodarKillDead();
}

} // namespace

void EventReceipt::Kill() {
    packet_.ReadInt(); // The kind of kill matters only to the server.
    const auto victim = ReadActor();
    if (!victim || !sender_) return;
    if (XGlobal::gameMode == GameMode::Rariredo) return victim->Fail(sender_);
    // A repeated kill event stops here, so a death is announced only once.
    if (victim->isDead) return;

    // A player who causes its own death has no killer, and so sets off neither the Star's message
    // nor the Dorado's report.
    const Ref<Actor> killer = sender_ == victim ? nullptr : sender_;
    victim->Dead(killer, XGlobal::Instance->isVoting);
    if (killer && victim->OccupationType == OccupationType::Star) MsgFacade::SendMsg(MsgType::StarDead);
    // Holds only on the killer's own client, so that one client reports and not the whole room.
    if (killer && killer->hasLocalControl && victim->OccupationType == OccupationType::Dorado &&
        killer->OccupationType != OccupationType::Killer && !game_.IsZavodarTime) {
        ReportOwnKill(*victim);
    }
    MsgFacade::SendMsg(MsgType::ActorDie, victim);

    if (victim->OccupationType != OccupationType::Zavodar) return;
    // Undoes Swallow: once the Zavodar is dead, each actor marked as eaten has its swallower
    // cleared.
    for (const Ref<Actor>& actor : game_.allActors) {
        if (actor->ActorData.EatActor) actor->SetZavodarKill(nullptr);
    }
}

bool EventReceipt::MeetingRefused() {
    // Both fields are read before either is judged. A byte of 0 with an int of 5 refuses for the
    // cooldown; if both apply, the notice names the running vote.
    const bool voteRunning = packet_.ReadByte() == 1;
    const bool coolingDown = packet_.ReadInt() >= 1;
    if (!voteRunning && !coolingDown) return false;
    Tips::Notice(voteRunning ? "正在投票" : "CD时间未到");
    return true;
}

void EventReceipt::ReportDeadBody() {
    const int64_t bodyId = packet_.ReadLong();
    if (MeetingRefused()) return;
    RemoveBodyOf(server_.GetActor(bodyId));
    StartMeeting(sender_, bodyId);
}

void EventReceipt::Emergency() {
    if (MeetingRefused()) return;
    XGlobal::Instance->emergency = senderId_;
    StartMeeting(sender_, kNoBody);
    // True only on the client of the player who pressed the button.
    game_.RestEmergencyButton(sender_ && sender_->hasLocalControl);
}

void EventReceipt::Vote() {
    // A skip, sent as -1, is still -1 after the narrowing.
    const auto choice = static_cast<int32_t>(packet_.ReadLong());
    if (sender_) sender_->sync->Vote(choice);
    MsgFacade::SendMsg(MsgType::Vote, sender_);
}

void EventReceipt::VoteResult() {
    // Here the envelope's id is not a sender but the player the result is about.
    GameController::VoteDeadGamerID = senderId_;
    GameController::VoteResult = packet_.ReadByte();
    MsgFacade::SendMsg(MsgType::VoteResult);
}

void EventReceipt::VoteEnd() {
    XGlobal::Instance->isVoting = false;
    MsgFacade::SendMsg(MsgType::VoteEnd);
    PlayerController::Instance->ClearVoteEnd();
    // Comes last, with `isVoting` already cleared. If the votes or the ejection are still on
    // screen, this opens nothing yet.
    server_.ShowResultAfterMeeting();
}

void EventReceipt::EatBody() {
    RemoveBodyOf(ReadActor());
}

void EventReceipt::Mute() {
    if (const auto muted = ReadActor()) muted->ActorData.IsMute = true;
}

void EventReceipt::Thief() {
    const bool disguises = packet_.ReadInt() == 1;
    const auto target = server_.GetActor(packet_.ReadLong());
    // For any mode but 1 the sender is its own model, and the id just read has no effect.
    const auto model = disguises ? target : sender_;
    if (sender_ && model) sender_->SetThiefSkill(*model);
}

void EventReceipt::Swallow() {
    const auto swallowed = ReadActor();
    if (!swallowed || !sender_) return;
    swallowed->SetZavodarKill(sender_);
    // Heard only by the two players involved.
    if (swallowed->hasLocalControl || sender_->hasLocalControl) engine::Audio::Play("match/gulp");
    MsgFacade::SendMsg(MsgType::ZavodarEat, swallowed);
}

void EventReceipt::Morph() {
    const int disguise = packet_.ReadShort();
    if (sender_) game_.SyncActorChange(disguise, sender_->sync);
}

void EventReceipt::Skill() {
    const auto skill = static_cast<ActorSkill>(packet_.ReadShort());
    if (sender_) sender_->SetSkill(skill);
}

void EventReceipt::Detected() {
    // 0 takes a detection back; any other value reports one.
    const bool withdrawn = packet_.ReadInt() == 0;
    if (sender_) PlayerController::Instance->HandleDetectedList(withdrawn, sender_);
}
