/*
 * Decodes one broadcast event and applies it to the match. Actor_Brocast wraps the envelope in a
 * short-lived receipt, whose Apply reads the code, finds its row in `kRows`, checks what the row
 * needs and calls the handler. The packet is a cursor that the handlers share, so each must read
 * its fields in the body's order. They then pass the values to the GameController, to actors, or
 * to listeners through MsgFacade.
 */
#include "net/battle/EventReceipt.h"

#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "core/ports/MatchVoice.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/map/MapManager.h"
#include "match/meeting/ChatParam.h"
#include "net/battle/BattleServer.h"
#include "net/battle/SyncablePlayer.h"
#include "protocol/Match.pb.h"

using namespace engine;

namespace {

/// Throws for a time that no room lives to see, and that the countdowns could not turn into whole seconds.
float ReadSeconds(Packet& packet) {
    constexpr float kLongest = 1e8f;
    const float seconds = packet.ReadFloat();
    // Tested this way round so that NaN fails too: any comparison with it is false, and it reaches
    // the throw just as infinity does. 90 and -1 pass, 2e8 throws.
    if (std::abs(seconds) <= kLongest) return seconds;
    throw std::out_of_range(fmt::format("{} is no time of a match", seconds));
}

} // namespace

// Each EVENT line of the included list becomes one row holding its name and receipt. RECEIPT
// expands to a handler and its needs; IGNORED expands to nothing, which leaves the handler null.
// The `code` argument is not used, so a row's place comes from the order of the lines alone: they
// must run from code 1 upwards without a gap, after the "NULL" row for 0.
const EventReceipt::Row EventReceipt::kRows[] = {
    {"NULL"},
#define RECEIPT(handler, needs) &EventReceipt::handler, Needs::needs
#define IGNORED
#define EVENT(name, code, request, event, receipt, rule) {#name, receipt},
#include "protocol/BrocastType.def"
#undef EVENT
#undef IGNORED
#undef RECEIPT
};

void BattleServer::Actor_Brocast(const MPC2C_Brocast& envelope) {
    EventReceipt(*this, envelope.accountid(), envelope.info()).Apply();
}

// `sender_` is looked up once and is empty for an unknown player, so handlers test it before they
// use it. The GameController must already exist.
EventReceipt::EventReceipt(BattleServer& server, int64_t senderId, std::string_view body)
    : server_(server), game_(*GameController::Instance), senderId_(senderId), sender_(server.GetActor(senderId)) {
    packet_.SetBytes(body);
}

void EventReceipt::Apply() {
    const int32_t code = packet_.ReadInt();
    // Keeps the index inside the table: a code below 0 or past the last row is logged and dropped.
    if (code < 0 || code >= std::ssize(kRows)) return Log::Info("Actor_Brocast:{}", code);

    const Row& row = kRows[code];
    Log::Info("Actor_Brocast:{}", row.name);
    // An event that comes too early is dropped, not kept for later.
    if (!Has(row.needs)) return Log::Warning("{} came too early and is ignored", row.name);
    if (row.handler) (this->*row.handler)();
}

bool EventReceipt::Has(Needs needs) const {
    // The needs build on each other: Map asks for the local actor as well as for a loaded map.
    return needs == Needs::Nothing || (Actor::Local() && (needs == Needs::Player || game_.HasMap()));
}

Ref<Actor> EventReceipt::ReadActor() {
    // The id is consumed even if nobody has it, so a loop over several players can go on with the
    // next field.
    const int64_t id = packet_.ReadLong();
    const auto actor = server_.GetActor(id);
    if (!actor) Log::Warning("An event names the unknown player {}", id);
    return actor;
}

bool EventReceipt::NamesItsSender() {
    // The id is read without moving on, because SyncPlayerInfo and the ReadActor calls in Chat and
    // VoiceChat read it again.
    const int64_t named = packet_.ReadLong(false);
    if (named != senderId_) Log::Warning("Player {} spoke as player {}", senderId_, named);
    return named == senderId_;
}

void EventReceipt::PlayerInfo() {
    if (NamesItsSender()) server_.SyncPlayerInfo(packet_);
}

void EventReceipt::ChangeColor() {
    const int takenColors = packet_.ReadInt();
    const int color = packet_.ReadByte();
    if (const Ref<Actor>& who = sender_) {
        game_.SyncActorEquip(color, who->sync, who->hasLocalControl, who->skinIdx, who->hatIdx, who->petIdx);
    }
    // Sent even if the sender is unknown, since the taken colours do not depend on that actor.
    MsgFacade::SendMsg(MsgType::ReplaceEquip, takenColors);
}

// One handler for several parts of the look. It copies the current look, replaces the member that
// `slot` points to and applies the whole: with `&ActorLook::hatIdx` and item 7, only the hat
// changes.
template <int ActorLook::* slot>
void EventReceipt::ChangeItem() {
    const int item = packet_.ReadShort();
    if (!sender_) return;
    ActorLook look = sender_->Look();
    look.*slot = item;
    game_.SyncActorEquip(look.colorIdx, sender_->sync, sender_->hasLocalControl, look.skinIdx, look.hatIdx,
                         look.petIdx);
}

void EventReceipt::ChangeMaster() {
    const auto next = server_.GetActor(packet_.ReadLong());
    const auto previous = server_.GetActor(packet_.ReadLong());
    // Cleared before the new mark is set, so a body that names one player twice leaves that player
    // master.
    if (previous) previous->master = 0;
    if (next) next->master = 1;
    MsgFacade::SendMsg(MsgType::OnMasterChange);
}

void EventReceipt::RobCard() {
    // Parentheses make the byte a length: 3 gives three zeros, which the loop overwrites with ids.
    std::vector<int64_t> buyers(packet_.ReadByte());
    for (int64_t& buyer : buyers) buyer = packet_.ReadLong();
    MsgFacade::SendMsg(MsgType::GetWerewolf, std::move(buyers));
}

void EventReceipt::Chat() {
    if (!NamesItsSender()) return;
    const auto speaker = ReadActor();
    const std::string content = packet_.ReadString();
    MsgFacade::SendMsg(MsgType::Chat, ChatParam{speaker, content});
}

void EventReceipt::VoiceChat() {
    if (!NamesItsSender()) return;
    const auto speaker = ReadActor();
    const std::string fileId = packet_.ReadString();
    // The dead are heard only by the dead. The local actor is used untested, so this event's row
    // must ask for at least Needs::Player.
    if (!speaker || (speaker->isDead && !Actor::Local()->isDead)) return;
    MatchVoice::ReceiveVoiceMsg(speaker->sync->id, fileId);
}

void EventReceipt::Microphone() {
    const bool microphone = packet_.ReadBool();
    const bool speaker = packet_.ReadBool();
    if (!sender_) return;
    sender_->ActorData.EnableMicrophone = microphone;
    sender_->ActorData.EnableSpeaker = speaker;
}

void EventReceipt::TotalTime() {
    TimeManager::SetServerTime(ReadSeconds(packet_));
}

void EventReceipt::GameStart() {
    const int campOffset = XGlobal::gameMode == GameMode::Rariredo ? kRariredoCampOffset : 0;
    for (int left = packet_.ReadByte(); left > 0; --left) {
        const auto actor = ReadActor();
        const int camp = packet_.ReadInt();
        const int occupation = packet_.ReadInt();
        // Skipped only after all three fields are read; otherwise the next entry would start in
        // the middle of this one.
        if (!actor) continue;
        // Added in 64 bits, so a camp near the 32-bit limit cannot overflow before the range test
        // rejects it.
        const int64_t type = int64_t{camp} + campOffset;
        if (type < 0 || type > static_cast<int64_t>(ActorType::Searcher)) {
            Log::Warning("Player {} was dealt the unknown side {}", actor->AccountId(), camp);
            continue;
        }
        actor->type = static_cast<ActorType>(type);
        actor->OccupationType = static_cast<EnumType::OccupationType>(occupation);
    }
    // Read only to reach the seed behind it.
    packet_.ReadInt();
    MapManager::instance->SetSeed(packet_.ReadInt());
    // Only now, because a name's colour depends on the local player's side too.
    for (const auto& sync : server_.syncs) sync->actor->UpdateType(sync->actor->type);
    // Goes out last, when sides, occupations, seed and name colours are all in place.
    MsgFacade::SendMsg(MsgType::StartGame);
}

void EventReceipt::GameResult() {
    // The result is stored first, because ShowResult reads it from XGlobal, and so does VoteEnd's
    // later call when a meeting is on.
    XGlobal& global = *XGlobal::Instance;
    global.gameResult = packet_.ReadByte();
    global.gameReason = packet_.ReadByte();
    global.gameWinId = packet_.ReadLong();
    server_.StopRoutines();
    // During a meeting the ejection opens the end screen.
    if (!global.isVoting) server_.ShowResult();
}

void EventReceipt::FinishTask() {
    const int mission = packet_.ReadInt();
    const int progress = packet_.ReadInt();
    game_.MissionSuccess(senderId_, mission);
    MsgFacade::SendMsg(MsgType::OnMissinoProgressChange, progress);
}

void EventReceipt::Sabotage() {
    game_.ActivateMission(static_cast<MissionType>(packet_.ReadInt()));
}

void EventReceipt::TaskTime() {
    for (int left = packet_.ReadByte(); left > 0; --left) {
        // Read in its own statement: C++ leaves the order of a call's arguments open, and the
        // mission must be read before its time.
        const auto mission = static_cast<MissionType>(packet_.ReadInt());
        game_.SyncMissionRemainTime(mission, ReadSeconds(packet_));
    }
}

void EventReceipt::Switches() {
    game_.SyncMission(MissionType::FixLights, packet_.ReadInt());
}

void EventReceipt::Reactor() {
    const int step = packet_.ReadInt();
    const bool isMine = senderId_ == PlayerDataManager::ins->roleData.AccountID;
    // Only the client whose own event this is sends again, so the others do not all answer. The
    // count is tested before CallRector is given the step.
    if (step == 0 && game_.leftReactorNum == 1 && isMine) server_.SendReactor(0);
    game_.CallRector(step);
}

void EventReceipt::Door() {
    game_.CloseDoor(packet_.ReadInt());
}

void EventReceipt::OpenTheDoor() {
    game_.OpenTheDoor(packet_.ReadInt());
}

void EventReceipt::EnterCleanRoom() {
    game_.StartCleanRoom(static_cast<RoomType>(packet_.ReadInt()));
}

void EventReceipt::Monitor() {
    // 1 means that the sender has begun to watch; any other value means that it has stopped.
    game_.WatchCameras(senderId_, packet_.ReadByte() == 1);
}

void EventReceipt::Animation() {
    MsgFacade::SendMsg(packet_.ReadByte() == 0 ? MsgType::PlayAnimator : MsgType::FireAnimator);
}
