/*
 * Decides which action buttons the local player sees and can press, and passes clicks on. `Init`
 * lays them out by role, bus messages then switch them, and `onDiscuss` diverts all messages to
 * `HandleInMeeting` while a meeting lasts. `ventUnlockState` blocks clicks during a vent move. The
 * public flags are kept up to date for the coach to read.
 */
#include "ui/hud/InputContent.h"

#include "app/global/XGlobal.h"
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Button.h"
#include "match/actor/Actor.h"
#include "match/map/MapManager.h"
#include "match/player/PlayerController.h"
#include "match/roles/UIPlayerInfo.h"
#include "match/world/BaseTrigger.h"
#include "protocol/MatchRules.h"
#include "ui/widgets/UIButton.h"

using Occupation = EnumType::OccupationType;

namespace {

constexpr float kVentLockSeconds = 1.5f;

} // namespace

void InputContent::OnEnable() {
    MsgFacade::Register(this);
    MapManager::MapSet.Add(this, &InputContent::InitChangeData);
}

void InputContent::OnDisable() {
    MsgFacade::DeRegister(this);
    MapManager::MapSet.Remove(this, &InputContent::InitChangeData);
}

void InputContent::InitChangeData() {
    // The disguises come from the current map's data, so they are dealt here, after the map is
    // set.
    if (XGlobal::gameMode == GameMode::Rariredo) GeneralBox();
    btnReport->SetInteractable(false);
    btnKill->SetInteractable(false);
    btnUse->SetInteractable(false);
    rariredo->SetActive(false);
}

void InputContent::Init() {
    const Ref<Actor> me = Actor::Local();
    const Occupation occupation = me->OccupationType;
    const bool isDuck = me->type == ActorType::Killer;

    if (XGlobal::gameMode == GameMode::Rariredo) InitRound();
    // Any other type leaves these three buttons as they are.
    if (isDuck || me->type == ActorType::Astronaut || me->type == ActorType::Neutral) {
        // Side and occupation are separate tests: ducks can kill by side, while Justice and
        // Sheriff can by occupation.
        btnKill->Object().SetActive(isDuck || occupation == Occupation::Justice || occupation == Occupation::Sheriff);
        btnDestroy->Object().SetActive(isDuck);
        btnUse->Object().SetActive(!isDuck);
    }
    if (isDuck) btnKill->StartTimer(MatchRules::kKillCooldown);

    PlayerInfo->Object().SetActive(true);
    PlayerInfo->Init();
    btnUse->SetInteractable(false);
    // This looks at the occupation `Killer`, not at the side, so a duck with another occupation
    // keeps the report button.
    btnReport->Object().SetActive(occupation != Occupation::Killer);
}

void InputContent::Update() {
    // Polled each frame, because the button's state can change through its timer as well as
    // through messages.
    isKillBtn = btnKill->btn->IsInteractable();
}

void InputContent::HandMsg(MsgType msg, const Payload& body) {
    // None of the cases below run during a meeting; messages that `HandleInMeeting` does not know
    // are dropped.
    if (onDiscuss) return HandleInMeeting(msg, body);

    switch (msg) {
        case MsgType::ActorInViewStateChange: return OnActorInViewStateChange();
        case MsgType::DeabodyInViewStateChange: return OnDeabodyInViewStateChange();
        case MsgType::EnterTrigger: return OnEnterTrigger(MsgFacade::Read<MsgType::EnterTrigger>(body));
        case MsgType::LeaveTrigger: return OnLeaveTrigger(MsgFacade::Read<MsgType::LeaveTrigger>(body));
        case MsgType::PlayerUpdateType: return Init();
        case MsgType::VoteEnd: return PlayerInfo->ClearButtonState();
        case MsgType::MissionSuccess: return SetCanKillDuelGoofyBird();
        case MsgType::PlayerDie: return PlayerDie();
        case MsgType::OnDiscussStart: return OnDiscussStart();
        case MsgType::OnGameStateChange:
            return HandleGameStateChange(MsgFacade::Read<MsgType::OnGameStateChange>(body));
        case MsgType::StarDead:
            if (Actor::Local()->type == ActorType::Astronaut)
                PlayerInfo->SetTipGroupTxt(LanguageConfig::GetText("网红死亡"));
            return;
        case MsgType::TimeLineChange: return OnTimeLineChange();
        case MsgType::UpdateLiveState: return UpdateLiveState(*MsgFacade::Read<MsgType::UpdateLiveState>(body));
        case MsgType::PlayerLeave:
            // In Rariredo a player who leaves is set to `Fail`, so they don't go on counting as in
            // the round.
            if (XGlobal::gameMode == GameMode::Rariredo)
                MsgFacade::Read<MsgType::PlayerLeave>(body)->SetLiveState(ActorLiveState::Fail);
            return;
        default: return;
    }
}

void InputContent::HandleInMeeting(MsgType msg, const Payload& body) {
    // Still handled in a meeting, so that leaving a trigger is not missed.
    if (msg == MsgType::LeaveTrigger) OnLeaveTrigger(MsgFacade::Read<MsgType::LeaveTrigger>(body));
    if (msg == MsgType::OnDiscussOver) {
        onDiscuss = false;
        btnKill->StartTimer(MatchRules::kKillCooldown);
        btnDestroy->SetInteractable(true);
        isDestoryBtn = true;
    }
    // Runs after every message of the meeting, the one that ends it included. Killing therefore
    // starts out disabled when the new cooldown begins.
    btnKill->SetInteractable(false);
}

void InputContent::OnDiscussStart() {
    for (const Ref<Button>& button : {btnDestroy, btnReport, btnUse}) button->SetInteractable(false);
    btnKill->SetInteractable(false);
    isDestoryBtn = false;
    onDiscuss = true;
}

void InputContent::HandleGameStateChange(GameState state) {
    const bool classic = XGlobal::gameMode == GameMode::Classic;
    const bool waiting = state == GameState::Wait;
    // Rariredo uses Classic's groups in the waiting room and swaps them for its own panel in play.
    // While waiting, kill, sabotage and report are hidden one by one, which leaves the use button
    // as it was.
    bad->SetActive(classic || waiting);
    common->SetActive(classic || waiting);
    rariredo->SetActive(!classic && state == GameState::InGame);
    if (!waiting) return;

    btnKill->Object().SetActive(false);
    btnDestroy->Object().SetActive(false);
    btnReport->Object().SetActive(false);
}

void InputContent::PlayerDie() {
    btnKill->Object().SetActive(false);
    btnReport->Object().SetActive(false);
    const ActorType side = Actor::Local()->type;
    // The dead still play for their side: a duck keeps sabotage and an astronaut keeps the use
    // button. A neutral player gets neither from here.
    if (side == ActorType::Killer) btnDestroy->Object().SetActive(true);
    if (side == ActorType::Astronaut) btnUse->Object().SetActive(true);

    // A repair that the player stands at is refused from now on.
    const auto trigger = PlayerController::Instance->curTrigger;
    if (trigger && trigger->type == TriggerType::EmergencyMission) OnEnterTrigger(trigger);
}

void InputContent::OnClick(SceneObject& go) {
    const Ref<PlayerController> player = PlayerController::Instance;
    if (ventUnlockState || !player) return;

    const std::string& name = go.Name();
    if (name == "BtnKIll") {
        KillTarget();
    } else if (name == "BtnReport") {
        player->Report();
    } else if (name == "BtnUse") {
        player->StartOpreate();
        isUseBtn = false;
    } else if (name == "BtnDestroy") {
        player->StartOpreate();
        isDestoryBtn = false;
    } else if (name == "BtnVent") {
        SwitchVent();
    } else if (name == "BtnCamouflage") {
        SwitchLock();
    } else if (name == "BtnSearch") {
        Search();
    } else if (name == "Appear") {
        SwitchDrawer();
    } else if (name == "DestroySearch") {
        OpenMap();
    }
}

void InputContent::SwitchVent() {
    // The lock is set before the move starts and lifts after 1.5 seconds. Until then `OnClick`
    // ignores every button, not just the vent.
    ventUnlockState = true;
    After(kVentLockSeconds, [this] { ventUnlockState = false; });
    PlayerController::Instance->SwitchVentState();
}
