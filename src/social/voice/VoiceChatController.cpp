/*
 * Runs the voice side of a match on top of whichever back ends exist. Start joins the room and
 * starts a timer; each tick of UpdateVoiceChat puts the other actors through MayHear, and AddBlack
 * or AddWhite passes changes on to the chosen back end. Speaking signals go through ReportSpeaking
 * to the bus. Recorded clips take another path: ReceiveVoiceMsg queues one, OnDownloaded gives it
 * a file, and the play signals find it by that file. Voice ids, not actors, are the keys
 * throughout.
 */
#include "social/voice/VoiceChatController.h"

#include <algorithm>

#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "core/ports/MatchVoice.h"
#include "engine/physics/Physics.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/controller/GameController.h"
#include "match/light/LightSettings2D.h"
#include "match/meeting/VoiceMode.h"
#include "protocol/VoiceWire.h"
#include "social/voice/GMESDKHost.h"
#include "social/voice/VoiceChatMgr.h"

using namespace engine;

namespace {

constexpr float kRulePeriod = 0.2f;
// Half the sides of a box around the local player, not a radius: x may differ by less than 4 and y
// by less than 2.
constexpr Vec2 kHearingRange{4, 2};

// The values of `ChatSdk`.
constexpr int kBridgeSdk = 0;
constexpr int kHostSdk = 1;

/// The one that the configuration names, if it exists.
Ref<VoiceBackend> ChosenBackend() {
    // Any other number yields null, which callers take as having no back end: no room is entered
    // and no black list is sent.
    switch (ConfigDyncmicClient::ins.ChatSdk) {
        case kBridgeSdk: return VoiceChatMgr::ins;
        case kHostSdk: return GMESDKHost::ins;
        default: return nullptr;
    }
}

std::vector<Ref<VoiceBackend>> Backends() {
    std::vector<Ref<VoiceBackend>> backends;
    if (GMESDKHost::ins) backends.emplace_back(GMESDKHost::ins);
    if (VoiceChatMgr::ins) backends.emplace_back(VoiceChatMgr::ins);
    return backends;
}

// Only free talk uses a live room, so joining, leaving and the hearing rules all depend on this.
bool HasRoom() {
    return CurrentVoiceMode() == VoiceMode::FreeTalk;
}

// Has the same decimal form as `userId` and the entries of `uuidList`, so the ids can be compared
// as text.
std::string VoiceIdOf(const Actor& actor) {
    return std::to_string(actor.AccountId());
}

void ApplyStoredSwitches() {
    VoiceChatController::EnableMic(XGlobal::enableMicrophone());
    VoiceChatController::EnableSpeaker(XGlobal::enableSpeaker());
}

} // namespace

void VoiceChatController::Start() {
    ins = this;
    const RoleData& me = PlayerDataManager::ins->roleData;
    // The ids must be set before EnterRoom reads them, and the signals are subscribed before it
    // too, so that none raised on entry is missed.
    InitRoom(std::to_string(me.roomId), std::to_string(me.AccountID));
    Subscribe();

    const auto backend = ChosenBackend();
    if (backend && HasRoom()) backend->EnterRoom(roomId, userId);
    // Push to talk joins no room, but the host still needs the user id. A non-null `backend` with
    // this `ChatSdk` is GMESDKHost::ins, so it can be used without another check.
    if (backend && CurrentVoiceMode() == VoiceMode::PushToTalk && ConfigDyncmicClient::ins.ChatSdk == kHostSdk) {
        GMESDKHost::ins->Init(userId);
    }

    XGlobal::Instance->isVoting = false;
    // Both stay off until the first tick of UpdateVoiceChat, or an EnableMic message in free talk,
    // applies the player's stored settings.
    EnableMic(false);
    EnableSpeaker(false);
    MsgFacade::Register(this);
    Every(kRulePeriod, kRulePeriod, &VoiceChatController::UpdateVoiceChat);
}

void VoiceChatController::OnDestroy() {
    if (const auto backend = ChosenBackend(); backend && HasRoom()) backend->ExitRoom();
    StopRecord();
    MsgFacade::DeRegister(this);
}

void VoiceChatController::Subscribe() {
    for (const auto& backend : Backends()) {
        backend->OnVoiceChatStartSpeak.Add(this,
                                           [this](const std::string& id) { ReportSpeaking(MsgType::StartSpeak, id); });
        backend->OnVoiceChatStopSpeak.Add(this,
                                          [this](const std::string& id) { ReportSpeaking(MsgType::StopSpeak, id); });
    }
    // Clip signals exist on the host alone, so without it only the room signals above are
    // subscribed.
    if (!GMESDKHost::ins) return;
    GMESDKHost::ins->OnVoiceChatDownloadComplete.Add(this, &VoiceChatController::OnDownloaded);
    GMESDKHost::ins->OnVoiceChatStartPlay.Add(this, &VoiceChatController::OnStartPlay);
    GMESDKHost::ins->OnVoiceChatStopPlay.Add(this, &VoiceChatController::OnStopPlay);
}

void VoiceChatController::InitRoom(std::string room, std::string uuid) {
    roomId = std::move(room);
    userId = std::move(uuid);
}

void VoiceChatController::HandMsg(MsgType msg, const Payload&) {
    // Nothing here sets this back to false. Until it is set, UpdateVoiceChat leaves the black list
    // alone.
    if (msg == MsgType::StartGame) gameStart = true;
    if (msg == MsgType::EnableMic && HasRoom()) ApplyStoredSwitches();
}

void VoiceChatController::PlugIn() {
    MatchVoice::PlugIn({
        .isOpen = [] { return static_cast<bool>(ins); },
        .close =
            [] {
                // `ins` is emptied before the object is destroyed, so static calls made meanwhile
                // find no controller, and a second close does nothing.
                if (const auto voice = std::exchange(ins, nullptr)) voice->Object().Destroy();
            },
        .addUUID = &AddUUID,
        .receiveVoiceMsg =
            [](int id, const std::string& url) {
                if (ins) ins->ReceiveVoiceMsg(id, url);
            },
        .isSpeaking = &IsSpeaking,
        .setMuted =
            [](const Actor& actor, bool muted) {
                if (!ins) return;
                muted ? ins->AddMute(actor) : ins->RemoveMute(actor);
            },
        .enableMic = &EnableMic,
        .enableSpeaker = &EnableSpeaker,
        .getMicLevel = &GetMicLevel,
        .getPttMicLevel = &GetPttMicLevel,
        .startRecord = &StartRecord,
        .stopRecord = &StopRecord,
    });
}

void VoiceChatController::AddUUID(const std::string& uuid) {
    if (ins && !uuid.empty()) ins->uuidList.insert(uuid);
}

// Null when no current actor has the id, for example when a registered player has no actor in the
// match.
Ref<Actor> VoiceChatController::GetActor(const std::string& uuid) {
    const auto& actors = GameController::Instance->allActors;
    const auto found = std::ranges::find_if(actors, [&](const auto& actor) { return VoiceIdOf(*actor) == uuid; });
    return found == actors.end() ? nullptr : *found;
}

// The back ends

void VoiceChatController::EnableMic(bool isEnabled) {
    for (const auto& backend : Backends()) backend->EnableMic(isEnabled);
}

void VoiceChatController::EnableSpeaker(bool isEnabled) {
    for (const auto& backend : Backends()) backend->EnableSpeaker(isEnabled);
}

bool VoiceChatController::IsRoomEntered() {
    return std::ranges::any_of(Backends(), [](const auto& backend) { return backend->IsRoomEntered(); });
}

int VoiceChatController::GetMicLevel() {
    int level = 0; // Only the one that is in the room has any.
    for (const auto& backend : Backends()) level = std::max(level, backend->GetMicLevel());
    return level;
}

int VoiceChatController::GetPttMicLevel() {
    return GMESDKHost::ins ? GMESDKHost::ins->GetPttMicLevel() : 0;
}

void VoiceChatController::StartRecord() {
    if (GMESDKHost::ins) GMESDKHost::ins->StartRecord();
}

void VoiceChatController::StopRecord() {
    if (GMESDKHost::ins) GMESDKHost::ins->StopRecord();
}

// Who hears whom

void VoiceChatController::UpdateVoiceChat() {
    // `exchange` returns the old flag, so this runs on the first tick only. It stands before the
    // returns below because the stored switches apply in modes without a room too.
    if (!std::exchange(isStart, true)) ApplyStoredSwitches();
    // MayHear and CheckInRange dereference Actor::Local() unchecked and rely on this test.
    if (!HasRoom() || !gameStart || !Actor::Local()) return;
    // AddBlack sends an id once and then remembers it, so an entry sent before the host is in the
    // room would not be repeated.
    if (ConfigDyncmicClient::ins.ChatSdk == kHostSdk && !IsRoomEntered()) return;
    for (const auto& actor : GameController::Instance->allActors) {
        if (actor->hasLocalControl) continue;
        MayHear(*actor) ? AddWhite(*actor) : AddBlack(*actor);
    }
}

// The order of the tests is the rule. In a vote the dead hear everyone and the living hear the
// living. Outside it the dead hear only the dead, at any distance, and a living player never hears
// a dead one. Only two living players get as far as the tests below.
bool VoiceChatController::MayHear(const Actor& other) {
    const Actor& me = *Actor::Local();
    if (XGlobal::Instance->isVoting) return me.isDead || !other.isDead;
    if (me.isDead || other.isDead) return me.isDead && other.isDead;

    constexpr auto kZavodar = EnumType::OccupationType::Zavodar;
    // Distance does not count here: a player with EatActor set hears a Zavodar and others with it
    // set, and is heard by a Zavodar but by no other player without it.
    if (me.ActorData.EatActor) return other.OccupationType == kZavodar || other.ActorData.EatActor;
    if (other.ActorData.EatActor) return me.OccupationType == kZavodar;
    return CheckInRange(other);
}

bool VoiceChatController::CheckInRange(const Actor& actor) {
    const Actor& me = *Actor::Local();
    const Vec2 apart = glm::abs(actor.Position() - me.Position());
    // The limits themselves are out of range: a difference of (3.9, 1.9) goes on to the line test,
    // while (4, 0) fails.
    if (apart.x >= kHearingRange.x || apart.y >= kHearingRange.y) return false;
    // From feet to feet, like sight: the middle of a figure that stands against a wall overlaps it.
    const auto hits = Physics::LinecastAll(me.Feet(), actor.Feet(), Physics::MaskOf(MatchLayer::kTerrain));
    // A terrain hit blocks the voice only if its object carries LightSettings2D; other terrain on
    // the line is ignored.
    return std::ranges::none_of(
        hits, [](const Physics::Hit& hit) { return bool(hit.collider->Object().Get<LightSettings2D>()); });
}

void VoiceChatController::AddBlack(const Actor& actor) {
    const std::string id = VoiceIdOf(actor);
    // An unregistered id must not reach `insert`, or it would count as sent. `second` is false for
    // an id already listed, so repeated ticks make no further calls to the back end.
    if (!uuidList.contains(id) || !blackList.insert(id).second) return;
    if (const auto backend = ChosenBackend()) backend->AddAudioBlackList(id);
}

void VoiceChatController::AddWhite(const Actor& actor) {
    const std::string id = VoiceIdOf(actor);
    // The mute test has to come before `erase`, which would otherwise drop a muted id from the
    // list. `erase` returns 0 for an id that was not listed, and then there is nothing to undo.
    if (actor.hasLocalControl || muteList.contains(id) || !blackList.erase(id)) return;
    if (const auto backend = ChosenBackend()) backend->RemoveAudioBlackList(id);
}

// AddBlack cuts the voice at once; the entry in `muteList` then keeps the ticks' AddWhite from
// restoring it.
void VoiceChatController::AddMute(const Actor& actor) {
    AddBlack(actor);
    muteList.insert(VoiceIdOf(actor));
}

// This does not restore the voice itself. The next tick in which MayHear is true does so through
// AddWhite.
void VoiceChatController::RemoveMute(const Actor& actor) {
    muteList.erase(VoiceIdOf(actor));
}

// Who is speaking

bool VoiceChatController::IsSpeaking(const Actor& actor) {
    return ins && ins->speaking_.contains(VoiceIdOf(actor));
}

// `speaking_` follows every id that the back ends report, but the bus hears of registered ones
// only. The actor sent may be null.
void VoiceChatController::ReportSpeaking(MsgType msg, const std::string& uuid) {
    if (msg == MsgType::StartSpeak) {
        speaking_.insert(uuid);
    } else {
        speaking_.erase(uuid);
    }
    if (uuidList.contains(uuid)) MsgFacade::SendMsg(msg, GetActor(uuid));
}

void VoiceChatController::ReceiveVoiceMsg(int id, const std::string& url) {
    const std::string uuid = std::to_string(id);
    // Another player's message, passed off as the sender's own, is not played.
    if (!uuidList.contains(uuid) || !protocol::IsClipOf(url, uuid)) return;
    // Queued before the download is requested, so OnDownloaded finds the entry however soon it is
    // called.
    voiceMsgList.push_back({.url = url, .actor = GetActor(uuid)});
    if (GMESDKHost::ins) GMESDKHost::ins->DownloadFile(url);
}

void VoiceChatController::OnDownloaded(const std::string& fileId, const std::string& path) {
    // Skipping entries that have a file lets two messages with the same url be filled by two
    // downloads, the older one first.
    const auto awaits = [&](const VoiceMsg& message) { return message.url == fileId && message.file.empty(); };
    if (const auto message = std::ranges::find_if(voiceMsgList, awaits); message != voiceMsgList.end()) {
        message->file = path;
    }
}

// A path that belongs to no queued message is ignored. Clips leave `speaking_` alone, so
// IsSpeaking does not report them.
void VoiceChatController::OnStartPlay(const std::string& path) {
    const auto message = std::ranges::find(voiceMsgList, path, &VoiceMsg::file);
    if (message != voiceMsgList.end()) MsgFacade::SendMsg(MsgType::StartSpeak, message->actor);
}

void VoiceChatController::OnStopPlay(const std::string& path) {
    const auto message = std::ranges::find(voiceMsgList, path, &VoiceMsg::file);
    if (message == voiceMsgList.end()) return;
    // Copied out because `erase` invalidates `message`. The entry is gone before the bus is told.
    const Ref<Actor> speaker = message->actor;
    voiceMsgList.erase(message);
    MsgFacade::SendMsg(MsgType::StopSpeak, speaker);
}
