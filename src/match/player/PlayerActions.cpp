/*
 * Keeps track of what the local player can act upon, and carries out the use, report and vent
 * buttons. Targets are searched for by distance, while curTrigger follows the physics contacts of
 * the actor. The buttons read these fields when pressed, and every change is announced through
 * MsgFacade. Reports and meetings are only requested from the server here.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "core/ports/AdRequests.h"
#include "core/ports/Reporter.h"
#include "core/screens/Tips.h"
#include "core/screens/UIManager.h"
#include "engine/tween/Tween.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/controller/GameController.h"
#include "match/kill/Deadbody.h"
#include "match/minimap/UIMap.h"
#include "match/pets/Pet.h"
#include "match/player/PlayerController.h"
#include "match/world/BaseTrigger.h"
#include "match/world/OutdoorZone.h"
#include "match/world/Vent.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

/// From a vent's lid to the middle of the player standing on it.
constexpr Vec2 kAboveVent{0, 0.5f};
// Shared by the player and the pet, so that both arrive together.
constexpr float kVentRideSeconds = 0.2f;

// Null for anything but an outdoor zone, which lets the contact handlers deal with zones first and
// treat the rest as triggers.
Ref<OutdoorZone> ZoneOf(const Collider& collider) {
    return collider.Object().Layer() == MatchLayer::kOutdoorZone ? collider.Object().Get<OutdoorZone>() : nullptr;
}

} // namespace

void PlayerController::UpdateTargets() {
    // Every mode other than Classic uses the catch range.
    const float range = XGlobal::gameMode == GameMode::Classic ? MatchRules::kKillRange : MatchRules::kCatchRange;
    SetTargetActor(GameController::Instance->GetActorInViewByDistance(range));
    UpdateTargetaDeadbody();
}

void PlayerController::UpdateTargetaDeadbody() {
    SetTargetDeadbody(GameController::Instance->GetDeadBodyInViewByDistance(MatchRules::kReportRange));
}

Ref<Actor> PlayerController::GetTargetActor() const {
    // Checked on reading as well as on setting, because a target stored just before the actor was
    // swallowed must not be used afterwards.
    return actor->ActorData.EatActor ? nullptr : curTargetActor;
}

Ref<Deadbody> PlayerController::GetTargetDeadbody() const {
    return actor->ActorData.EatActor ? nullptr : curTargetDeabody;
}

void PlayerController::SetTargetActor(Ref<Actor> target) {
    curTargetActor = actor->ActorData.EatActor ? nullptr : std::move(target);
    // Sent at every call, even if the target is the same. UpdateTargets comes here in each Update
    // while the player lives, so listeners run very often.
    MsgFacade::SendMsg(MsgType::ActorInViewStateChange);
}

void PlayerController::SetTargetDeadbody(Ref<Deadbody> target) {
    curTargetDeabody = actor->ActorData.EatActor ? nullptr : std::move(target);
    MsgFacade::SendMsg(MsgType::DeabodyInViewStateChange);
}

void PlayerController::StartOpreate() {
    UIManager& screens = *UIManager::Instance;
    if (!curTrigger) {
        // With nothing to use, the button offers sabotage to a Killer and does nothing for others.
        if (actor->type == ActorType::Killer) screens.ShowUI(UiType::Popup, "SabotageTask_Use");
        return;
    }
    switch (curTrigger->type) {
        case TriggerType::Mission:
        case TriggerType::EmergencyMission: return MsgFacade::SendMsg(MsgType::StartMission, curTrigger);
        case TriggerType::GreenMap:
            // UIMap clears this again when it is hidden.
            greenMap = true;
            return screens.ShowUI(UiType::Screen, UIMap::kName, static_cast<int>(UIMap::Mode::Table));
        case TriggerType::Monitoring:
            screens.ShowUI(UiType::Screen, "Monitoring");
            BattleServer::ins->SendMonitorOn();
            return GameController::Instance->WatchCameras(actor->AccountId(), true);
        case TriggerType::Shop:
            screens.ShowUI(UiType::Screen, "shop");
            AdRequests::ShowAD(ConfigDyncmicClient::ins.EnableShopAD);
            return Reporter::Event("ShopOpen");
        // Other triggers, vents among them, bring their own action.
        default: return curTrigger->StartOperate();
    }
}

void PlayerController::Report() {
    // A body in range takes precedence, and none of the limits on emergency meetings apply to it.
    if (curTargetDeabody) return BattleServer::ins->SendReportDeadBody(curTargetDeabody->actor->AccountId());

    const GameController& game = *GameController::Instance;
    if (game.emgrgencyRrportOver) return Tips::Notice("已经使用过紧急会议！");
    // Refused without a notice, unlike the cases around it.
    if (!game.emergencyReportCoolDown) return;
    if (game.emergencyMission) return Tips::Notice("请稍后使用紧急会议！");
    BattleServer::ins->SendEmergency();
}

void PlayerController::SwitchVentState() {
    const Ref<BaseTrigger> vent = curTrigger;
    if (!vent) return;
    // Leaving is handled before curEnable is looked at, so a vent that was disabled meanwhile
    // cannot hold the player inside.
    if (actor->curState == ActorState::InVent) {
        actor->SetState(ActorState::Idle);
        return vent->EndOperate();
    }
    if (!vent->curEnable) return;
    // The player is put onto the lid first, as contact is possible from anywhere within the
    // trigger.
    Object().SetPosition(vent->Object().Position() + kAboveVent);
    actor->SetState(ActorState::Idle);
    actor->SetState(ActorState::InVent);
    vent->StartOperate();
}

// FixedUpdate leaves an actor in a vent alone, so nothing works against the tween. curTrigger is
// not set here; the contact handlers change it as the actor moves.
void PlayerController::SwitchVent(Ref<Vent> vent) {
    if (!curTrigger) return;
    curTrigger->EndOperate();
    const Vec2 exit = vent->Object().Position() + kAboveVent;
    const auto arrive = [this, vent] {
        // The ride may have been cut short by a death or a meeting, which sets the actor to Idle;
        // the far vent must not open then.
        if (actor->curState == ActorState::InVent) vent->StartOperate();
    };
    Tween::Move(Object(), exit, kVentRideSeconds).OnComplete({this, arrive});
    if (actor->petData) Tween::Move(actor->petData->Object(), exit, kVentRideSeconds);
}

// Null if the collider is on another layer, has no trigger, or belongs to one that the actor's
// type may not use.
Ref<BaseTrigger> PlayerController::UsableTrigger(const Collider& collider) const {
    if (collider.Object().Layer() != MatchLayer::kTrigger) return nullptr;
    const auto trigger = collider.Object().Get<BaseTrigger>();
    return trigger && trigger->IsUsableBy(actor->type) ? trigger : nullptr;
}

void PlayerController::OnTriggerEnter(Collider& other) {
    if (const auto zone = ZoneOf(other)) return zone->Enter();
    const auto trigger = UsableTrigger(other);
    if (!trigger) return;
    trigger->EnterTrigger();
    // The latest trigger wins, even if the actor still touches an earlier one.
    curTrigger = trigger;
    MsgFacade::SendMsg(MsgType::EnterTrigger, trigger);
}

void PlayerController::OnTriggerExit(Collider& other) {
    if (const auto zone = ZoneOf(other)) return zone->Leave();
    // The current one may have been disabled under the actor, as the vents are at its death.
    const bool isCurrent = curTrigger && &curTrigger->Object() == &other.Object();
    const auto trigger = isCurrent ? curTrigger : UsableTrigger(other);
    if (!trigger) return;
    trigger->LeaveTrigger();
    // Going from A to an overlapping B, the actor enters B before it leaves A. A still gets its
    // LeaveTrigger, but the message and the reset are skipped, so B stays usable.
    if (!isCurrent && curTrigger) return; // The actor has stepped into its neighbour already.
    MsgFacade::SendMsg(MsgType::LeaveTrigger, trigger);
    curTrigger = nullptr;
}
