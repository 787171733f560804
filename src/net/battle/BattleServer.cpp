/*
 * Runs the match scene's side of the connection. After a short delay EnterGame makes the local
 * actor, then one for each other listed player, introduces the local player and reports the scene
 * as loaded. Pushes come in through the listeners of ForEachPush and are applied to actors looked
 * up by id in `syncs`, while LateUpdate sends the local player's status. Info that arrives ahead
 * of its actor waits in `playerInfos`. Between them, `is_enterGame` and `is_GameOver` bound the
 * time in which the link is updated and newcomers are let in.
 */
#include "net/battle/BattleServer.h"

#include <algorithm>

#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/player/RandomNames.h"
#include "core/language/LanguageConfig.h"
#include "core/ports/MatchVoice.h"
#include "core/screens/UIManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/meeting/Discuss.h"
#include "match/meeting/KickPlayer.h"
#include "match/pets/Pet.h"
#include "match/player/PlayerController.h"
#include "net/battle/SyncablePlayer.h"
#include "net/session/BattleServerHelper.h"
#include "net/session/MsgListener.h"
#include "protocol/Match.pb.h"
#include "protocol/Packet.h"

using namespace engine;

namespace {

constexpr float kEntryDelay = 0.1f;

/// An actor with its network side, listed with the match but not yet initialised.
Ref<Actor> MakeActor(int32_t id, std::shared_ptr<UserInfo> info, bool isLocal) {
    const auto actor = Instantiate(BuildActor, isLocal);
    if (isLocal) actor->Object().Add<PlayerController>();
    actor->sync = actor->Object().Add<SyncablePlayer>();
    actor->sync->id = id;
    actor->sync->info = std::move(info);
    actor->sync->HasLocalControl = isLocal;
    // The caller still has to add the sync to `syncs`; until then GetActor does not find this
    // player.
    GameController::Instance->allActors.push_back(actor);
    return actor;
}

void GiveName(Actor& actor, const std::string& name) {
    actor.SetName(name);
    actor.Object().SetName(name);
    MatchVoice::AddUUID(std::to_string(actor.AccountId()));
}

/// A dead player's pet stays beside the body.
/// The vote's end may come while this client still shows the votes or the ejection, and the result after it.
bool MeetingOnScreen() {
    const auto shown = [](const auto& screen) { return screen && screen->isActive; };
    return shown(Scenes::FindOfType<Discuss>(Search::IncludeInactive)) ||
           shown(Scenes::FindOfType<KickPlayer>(Search::IncludeInactive));
}

void SetPresent(Actor& actor, bool present) {
    actor.Object().SetActive(present);
    // The pet is a scene object of its own, so hiding the actor does not hide it.
    if (actor.petData && actor.curliveState != ActorLiveState::Dead) actor.petData->Object().SetActive(present);
}

} // namespace

// The one list of pushes. OnEnable passes it to AddListener and OnDisable to RemoveListener, so
// whatever is added is also removed, and a new push needs a line only here.
template <class Visit>
void BattleServer::ForEachPush(Visit visit) {
    visit(ListenerType::MPC2C_Brocast, {this, &BattleServer::Actor_Brocast});
    visit(ListenerType::MP2C_SyncGameState, {this, &BattleServer::SyncGamerState});
    visit(ListenerType::MP2C_LeaveGame, {this, &BattleServer::Actor_LeaveGame});
    visit(ListenerType::MP2C_SyncPR, {this, &BattleServer::Actor_SyncPR_Ntt});
    visit(ListenerType::BattleNetDisconnect, {this, &BattleServer::NetDisconnect});
}

void BattleServer::Awake() {
    ins = this;
}

void BattleServer::OnEnable() {
    ForEachPush(MsgListener::AddListener);
}

void BattleServer::OnDisable() {
    ForEachPush(MsgListener::RemoveListener);
}

void BattleServer::Start() {
    StartRoutine(EnterGame());
}

void BattleServer::Update() {
    BattleServerHelper& link = BattleServerHelper::ins;
    // Runs only from the end of EnterGame until SyncGamerState reports the match over.
    if (link.mConnect && link.mLogin && is_enterGame && !is_GameOver) link.Update();
}

// The match's late round begins here, and nothing in it moves the local player or changes its status.
void BattleServer::LateUpdate() {
    for (const auto& sync : syncs) {
        if (sync && sync->HasLocalControl) sync->SendWhenDue();
    }
}

void BattleServer::OnDestroy() {
    ins = nullptr;
    BattleServerHelper::ins.Dispose();
}

Ref<SyncablePlayer> BattleServer::GetSyncablePlayer(int64_t id) const {
    // Actor_LeaveGame keeps the leaver's sync, so a leaver is still found here.
    // Actor_ReConnectGame depends on that.
    const auto found = std::ranges::find_if(syncs, [=](const auto& sync) { return sync->id == id; });
    return found == syncs.end() ? nullptr : *found;
}

Ref<Actor> BattleServer::GetActor(int64_t id) const {
    const auto sync = GetSyncablePlayer(id);
    return sync ? sync->actor : nullptr;
}

Routine BattleServer::EnterGame() {
    co_await Seconds(kEntryDelay);
    CreateLocal();
    const PlayerDataManager& data = *PlayerDataManager::ins;
    // The loop runs over a copy, because CreateRemote sends messages and a listener that changed
    // the player list would otherwise break the iteration.
    for (const auto& player : std::vector(data.players)) {
        if (player->AccountID != data.roleData.AccountID) CreateRemote(*player, false);
    }
    Introduce();
    // Until this is set, JoinGame turns newcomers away.
    is_enterGame = true;
    BattleServerHelper::ins.sendLoadSceneOver(0);
}

void BattleServer::CreateLocal() {
    const RoleData& me = PlayerDataManager::ins->roleData;
    const auto actor = MakeActor(static_cast<int32_t>(me.AccountID), std::make_shared<UserInfo>(me.info), true);
    actor->PlaceAt(GameController::Instance->lobbySpawnPoint);
    actor->Init(static_cast<ActorType>(me.info.teamId), me.info.Color, true);
    syncs.push_back(actor->sync);
    GiveName(*actor, PlayerDataManager::StoredName());
    // Room index 0 marks the master, here as for remote players. EventReceipt::ChangeMaster moves
    // the mark later.
    actor->master = me.info.RoomIndex == 0;
    actor->SpwanIn(false);
    // Sent last, so that listeners find the actor initialised, named and marked as master or not.
    for (const MsgType msg : {MsgType::OnPlayerJoinRoom, MsgType::JoinRoom, MsgType::OnMasterChange}) {
        MsgFacade::SendMsg(msg);
    }
}

void BattleServer::CreateRemote(const UserInfo& player, bool joinHalfWay) {
    CreateRemote(static_cast<int32_t>(player.AccountID), player.teamId, player.Color, player.Hat, player.Skin,
                 player.Pet, player.RoomIndex == 0, joinHalfWay);
}

void BattleServer::CreateRemote(int id, int team, int color, int hat, int skin, int pet, int master, bool joinHalfWay) {
    // An id that is already known gets a fresh actor. Without the removal `syncs` would hold the
    // id twice, and GetSyncablePlayer, which returns the first match, would keep finding the old
    // one. The old object is only hidden.
    if (const auto former = GetSyncablePlayer(id)) {
        std::erase(syncs, former);
        std::erase(GameController::Instance->allActors, former->actor);
        SetPresent(*former->actor, false);
    }
    const auto actor = MakeActor(id, PlayerDataManager::ins->getPlayer(id), false);
    actor->skinIdx = skin;
    actor->hatIdx = hat;
    actor->petIdx = pet;
    actor->master = master;
    actor->SpwanIn(!joinHalfWay);
    actor->Init(static_cast<ActorType>(team), color, false);
    syncs.push_back(actor->sync);
    MsgFacade::SendMsg(MsgType::OnPlayerJoinRoom);
    // Must follow the push_back above, because Apply looks the sync up and uses it untested.
    // Taking the entry out of the map means that it is applied once.
    if (auto early = playerInfos.extract(id)) {
        // The name drawn for a nameless newcomer becomes its record's, as a name that came with it would be.
        if (early.mapped().Name.empty()) early.mapped().Name = RandomNames::Draw();
        Apply(early.mapped());
    }
}

void BattleServer::JoinGame(int64_t accountId) {
    const auto player = PlayerDataManager::ins->getPlayer(accountId);
    if (!is_enterGame || is_GameOver || !player) return;
    CreateRemote(*player, true);
    Audio::Play("match/join");
    // Said again for the newcomer, who had not joined when EnterGame said it.
    Introduce();
}

void BattleServer::Introduce() {
    SendPlayerInfo(PlayerDataManager::ins->roleData.AccountID);
    SendMicrophone();
    SendUnlistedOutfit();
}

// Only a quick match's request carries the outfit, so a custom room lists everyone undressed.
void BattleServer::SendUnlistedOutfit() {
    const Ref<Actor> self = Actor::Local();
    const auto listed = PlayerDataManager::ins->getPlayer(PlayerDataManager::ins->roleData.AccountID);
    if (!self || !listed) return;
    // Only differences are sent: with hat 5 worn and hat 0 listed, a single SendChangeHat(5) goes
    // out if skin and pet agree.
    if (self->hatIdx != listed->Hat) SendChangeHat(self->hatIdx);
    if (self->skinIdx != listed->Skin) SendChangeSkin(self->skinIdx);
    if (self->petIdx != listed->Pet) SendChangePet(self->petIdx);
}

void BattleServer::SyncPlayerInfo(Packet& msg) {
    // Braces evaluate their items from left to right, so the id and the two strings are read in
    // the body's order. Parentheses would not guarantee that.
    PlayerInfo info{msg.ReadLong(), msg.ReadString(), msg.ReadString()};
    info.pos.x = msg.ReadFloat();
    info.pos.y = msg.ReadFloat();
    msg.ReadFloat(); // Depth follows from y.
    if (GetSyncablePlayer(info.id)) return Apply(info);
    // Kept until CreateRemote makes the actor. A second info for the same id replaces the first.
    playerInfos[info.id] = info;
}

// The player must already be in `syncs`; both callers make sure of it.
void BattleServer::Apply(const PlayerInfo& info) {
    const auto sync = GetSyncablePlayer(info.id);
    GiveName(*sync->actor, info.Name.empty() ? RandomNames::Draw() : info.Name);
    // The info carries no status, so zero bits stand in: idle, alive and not facing right. For the
    // local player the call does nothing, since SyncNewStstus ignores whoever is controlled here.
    sync->SyncNewStstus(info.pos, 0);
}

void BattleServer::Actor_SyncPR_Ntt(const MP2C_SyncPR& push) {
    for (const SyncGamerData& sample : push.datas()) {
        if (!sample.has_gamerdata()) continue; // Its defaults would place the actor at the origin.
        const GamerData& data = sample.gamerdata();
        if (const auto sync = GetSyncablePlayer(sample.accountid()))
            sync->SyncNewStstus({data.x(), data.y()}, data.bits());
    }
}

void BattleServer::SyncGamerState(const MP2C_SyncGameState& push) {
    ServerGameConfig::ins.mServerGameState = push.gamestate();
    const auto state = static_cast<ServerGameState>(push.gamestate());
    if (state == ServerGameState::Ready) {
        is_game_status = true;
        MsgFacade::SendMsg(MsgType::GameReady);
    } else if (state == ServerGameState::Over) {
        // From here on Update leaves the link alone, JoinGame refuses newcomers and a lost
        // connection raises no toast.
        is_GameOver = true;
        playerInfos.clear();
    }
}

void BattleServer::Actor_LeaveGame(const MP2C_LeaveGame& push) {
    const auto actor = GetActor(push.accountid());
    if (!actor) return;
    SetPresent(*actor, false);
    GameController::Instance->WatchCameras(push.accountid(), false); // Nobody is told when a leaver stops watching.
    // During a game the hidden actor stays on the match's list; in any other state it is taken
    // off. Its sync remains in both cases.
    if (XGlobal::gameState != GameState::InGame) std::erase(GameController::Instance->allActors, actor);
    if (XGlobal::gameState == GameState::Wait) Audio::Play("match/leave");
    MsgFacade::SendMsg(MsgType::PlayerLeave, actor);
}

bool BattleServer::Actor_ReConnectGame(int64_t AccountID) {
    const auto actor = GetActor(AccountID);
    // For an unknown player nothing changes, and the false result tells the caller so.
    if (actor) SetPresent(*actor, true);
    return static_cast<bool>(actor);
}

void BattleServer::ShowResult() {
    const XGlobal& global = *XGlobal::Instance;
    // The exchange must stay last. It runs only if the earlier tests let the call through, so a
    // call that comes during a meeting does not use up the one opening. With result 2, a call
    // during the meeting returns and leaves `resultShown_` false, the next one after it opens the
    // screen, and a third returns.
    if (global.gameResult < 0 || MeetingOnScreen() || std::exchange(resultShown_, true)) return;
    // Behind the end screen, a machine would go on humming and the cameras filming.
    for (const char* screen : {"Mission", "Monitoring"}) UIManager::Instance->HideUI(UiType::Screen, screen);
    UIManager::Instance->ShowUI(UiType::Popup, "EndUI", global.gameReason);
}

void BattleServer::ShowResultAfterMeeting() {
    // Stricter than ShowResult, which lets a result of 0 through.
    if (XGlobal::Instance->gameResult > 0) ShowResult();
}

void BattleServer::NetDisconnect() {
    // Comes before the tests, so the session is disposed of even when no toast is shown.
    BattleServerHelper::ins.Dispose();
    const ServerGameConfig& config = ServerGameConfig::ins;
    if (!config.mRemoteMode || is_GameOver || config.mStopServer) return;
    const Action leave{this, &BattleServer::ReConnectGame};
    // The same action is passed twice, so whichever of the two the toast runs, the player ends up
    // in the login scene.
    UIManager::Instance->ShowToast(LanguageConfig::GetText("与服务器断开连接，请重试"), leave, leave);
}

void BattleServer::ReConnectGame() {
    PlayerDataManager::ins->ExitGame();
    Scenes::Load("GameLogin");
}
