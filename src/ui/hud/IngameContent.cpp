/*
 * Follows a match from the waiting room into play and shows or hides the status parts to suit. Bus
 * messages enter through `HandMsg`, which reads each body and calls one handler; clicks come in by
 * object name. Handlers recompute what they show from shared state such as the match type, the
 * game state and the actor list, so a repeated message does no harm to the counts. `GameReady`
 * closes the waiting room's controls, and `StartGame` clears what is left of it.
 */
#include "ui/hud/IngameContent.h"

#include <charconv>

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/ports/AdRequests.h"
#include "core/ports/Reporter.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/world/Room.h"
#include "net/lobby/RoomCode.h"
#include "net/session/BattleServerHelper.h"
#include "protocol/MatchRules.h"
#include "tasks/framework/MissionItem.h"
#include "ui/widgets/NickNameUI.h"
#include "ui/widgets/WidgetsLayout.h"

namespace {

constexpr int kEnoughForQuickMatch = 6;

bool InCustomRoom() {
    return XGlobal::matchType == MatchType::CustomRoom || XGlobal::matchType == MatchType::JoinRoom;
}

int PlayerCount() {
    return static_cast<int>(GameController::Instance->allActors.size());
}

} // namespace

void IngameContent::Start() {
    // The closed place has to be saved before the drawer moves, because `FlipDrawer` slides back
    // to it. Setting x to 0 opens the drawer, which agrees with `isExtend` starting as true.
    originAnchor = missionContent->AnchoredPosition();
    missionContent->SetAnchoredPosition({0, originAnchor.y});
    ShowGold();
    bannerImg->SetActive(ConfigDyncmicClient::ins.EnableInGameADdiban);
    creatRoomTip->SetActive(ServerGameConfig::IsCustomGameAndMaster());
    LanguageManager::LanguageChangedEvent.Add(this, [this] {
        // `RefreshExplain` needs a local actor, so the texts are redone during play and left alone
        // otherwise.
        if (XGlobal::gameState != GameState::InGame) return;
        RefreshExplain();
        RefreshRoom();
        for (const Ref<MissionItem>& line : missionItems) {
            if (line) line->Relabel();
        }
    });
}

void IngameContent::HandMsg(MsgType msg, const Payload& body) {
    switch (msg) {
        case MsgType::ActiveMission: return AddMission(MsgFacade::Read<MsgType::ActiveMission>(body));
        case MsgType::MissionSuccess: return MissionSuccess(MsgFacade::Read<MsgType::MissionSuccess>(body));
        case MsgType::MissionNext: return MissionNext(MsgFacade::Read<MsgType::MissionNext>(body));
        case MsgType::OnMissinoProgressChange: {
            // The message carries a percentage and the slider takes a fraction: 45 becomes 0.45.
            const int percent = MsgFacade::Read<MsgType::OnMissinoProgressChange>(body);
            return missionSlider->SetFill(static_cast<float>(percent) / 100);
        }
        case MsgType::SyncEmgencyMissionRemain:
            return SyncRemainTime(MsgFacade::Read<MsgType::SyncEmgencyMissionRemain>(body));
        case MsgType::RefreshPlayerTargetExplain: return RefreshExplain();
        case MsgType::OnRoomChange: return RefreshRoom();
        case MsgType::AddNickName: return AddNickName(MsgFacade::Read<MsgType::AddNickName>(body));
        case MsgType::JoinRoom: return JoinRoom();
        case MsgType::PlayerLeave:
        // Joining and leaving share a handler because the number is read afresh from `allActors`,
        // not stepped up or down.
        case MsgType::OnPlayerJoinRoom: return UpdatePlayerCount();
        case MsgType::OnMasterChange: return OnMasterChange();
        case MsgType::GameReady: return GameReady();
        case MsgType::StartGame: return StartGame();
        case MsgType::OnGameStateChange:
            return HandleGameStateChange(MsgFacade::Read<MsgType::OnGameStateChange>(body));
        case MsgType::GoldBuy: return ShowGold();
        case MsgType::GetWerewolf: return GetWerewolf(MsgFacade::Read<MsgType::GetWerewolf>(body));
        default: return;
    }
}

void IngameContent::OnClick(SceneObject& go) {
    if (go.Name() == "BtnStorage") FlipDrawer();
    if (go.Name() == "BuyGhost") BuyGhost();
    // `exchange` returns the old flag, so the first click on this button sends the request and
    // later ones do nothing. The name is tested first, which keeps other clicks from setting the
    // flag.
    if (go.Name() == "RoomStart" && !std::exchange(start, true)) BattleServerHelper::ins.StartCunstomGame();
}

void IngameContent::OnInviteClick() {
    const std::string& text = InviteFriendIF->Text();
    int64_t accountId = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), accountId);
    // The whole text must be one number that fits 64 bits. Empty text and overflow give an error,
    // while "12a" parses as 12 but stops short of the end. Refused text stays in the field; it is
    // cleared after an invitation is sent.
    if (error != std::errc{} || end != text.data() + text.size()) return;
    BattleServerHelper::ins.CustomGameInvite(accountId);
    InviteFriendIF->SetText({});
}

void IngameContent::JoinRoom() {
    roomIDTxt->SetText(RoomCode::FromId(ServerGameConfig::ins.GameRoomID));
    roomIDTxt->Object().Parent()->SetActive(InCustomRoom());
    friendCanvas->SetActive(InCustomRoom());
    roomPlayerNumTxtContent->SetActive(true);
    UpdatePlayerCount();
}

void IngameContent::UpdatePlayerCount() {
    // This threshold sets the colour alone: in a quick match five players show red and six show
    // white. The start button goes by `kMinPlayers` whatever the match type.
    const int enough = XGlobal::matchType == MatchType::QuickMatch ? kEnoughForQuickMatch : MatchRules::kMinPlayers;
    const auto now = Node(roomPlayerNumTxtContent).Part<Label>("Now");
    now->SetText(std::to_string(PlayerCount()));
    now->SetColor(PlayerCount() < enough ? Color::Red : Color::White);
    RefreshStartButton();
}

void IngameContent::RefreshStartButton() {
    // The visible countdown doubles as the sign that the match is about to begin. While it shows,
    // a player joining or a change of master can't bring the start button back.
    const bool waiting = XGlobal::gameState == GameState::Wait && !gameReadyCountdownTxt->IsActive();
    roomStartBtn->SetActive(waiting && PlayerCount() >= MatchRules::kMinPlayers &&
                            ServerGameConfig::IsCustomGameAndMaster());
}

void IngameContent::OnMasterChange() {
    RefreshStartButton();
    // Outside the server's waiting state the tip keeps whatever visibility it has, so a new master
    // does not make it reappear.
    if (ServerGameConfig::ins.mServerGameState == static_cast<int>(ServerGameState::Waiting))
        creatRoomTip->SetActive(ServerGameConfig::IsCustomGameAndMaster());
}

void IngameContent::GameReady() {
    // The countdown goes up first, since `RefreshStartButton` reads it; the hidden start button
    // then stays hidden.
    gameReadyCountdownTxt->SetActive(true);
    for (const auto& part : {roomStartBtn, friendCanvas, creatRoomTip}) part->SetActive(false);
    if (XGlobal::matchType == MatchType::QuickMatch) OfferGhostCard();
}

void IngameContent::StartGame() {
    // The ghost card goes too, whether or not anything was bought.
    for (const auto& part : {gameReadyCountdownTxt, roomIDTxt->Object().Parent(), roomPlayerNumTxtContent, ghostCard})
        part->SetActive(false);
    const std::string mode = XGlobal::gameMode == GameMode::Rariredo ? "Rariredo" : "Classic";
    // The event name joins mode and entry, as in "RariredoJoinRoom" or "ClassicQuickMatch". A
    // match type that is not a custom room counts as a quick match.
    Reporter::Event(mode + (InCustomRoom() ? "JoinRoom" : "QuickMatch"));
}

void IngameContent::HandleGameStateChange(GameState state) {
    const bool classic = XGlobal::gameMode == GameMode::Classic;
    const bool playing = state == GameState::InGame;
    // The task list and its progress bar belong to Classic, so in Rariredo both stay hidden even
    // during play.
    missionContent->Object().SetActive(playing && classic);
    missionSlider->Object().Parent()->SetActive(playing && classic);
    if (!playing) return;

    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    AdRequests::ShowAD(classic ? config.EnableInGameAD : config.EnableDmmInGameAd);
    bannerImg->SetActive(config.EnableInGameADdiban);
}

void IngameContent::RefreshExplain() {
    const Ref<Actor> me = Actor::Local();
    // The Chinese sentences are also the lookup keys for `GetText`, so changing one here means
    // changing it in the language table. Every type but `Killer` gets the second goal, and death
    // switches either side to its other wording.
    const char* duckGoal = me->isDead ? "破坏飞船争取胜利！" : "杀光船员或者破坏飞船！";
    const char* otherGoal = me->isDead ? "完成任务或者找出鸭子！" : "完成任务争取胜利！";
    explainTxt->SetText(LanguageConfig::GetText(me->type == ActorType::Killer ? duckGoal : otherGoal));
}

void IngameContent::RefreshRoom() {
    const Ref<Actor> me = Actor::Local();
    // No local actor and no room both end as empty text. The parent's visibility is decided by
    // that text, so an empty translation hides it as well.
    const Ref<Room> room = me ? me->room() : nullptr;
    roomNameTxt->SetText(room ? LanguageConfig::GetText(Room::NameOf(room->type)) : "");
    roomNameTxt->Object().Parent()->SetActive(!roomNameTxt->Text().empty());
}

void IngameContent::AddNickName(const Ref<Actor>& actor) {
    const Ref<NickNameUI> label = engine::Instantiate(BuildNickName, Node(nickNames));
    label->Object().SetName(actor->playerName);
    label->Init(actor);
}
