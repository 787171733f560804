/*
 * Lights the kill, report and role buttons according to the actor or body in view, and carries out
 * the kill itself. The two view handlers only set buttons, while KillTarget fetches the target
 * again at the moment of the press. From there Rariredo goes through CatchHider and other modes
 * through KillActor, and both end in SendKill. The Rariredo search in HitPointMA relies on
 * KillTarget's result to tell a catch from a miss.
 */
#include <algorithm>

#include "app/global/XGlobal.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/kill/Deadbody.h"
#include "match/player/PlayerController.h"
#include "match/roles/UIPlayerInfo.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"
#include "tasks/framework/MissionCell.h"
#include "ui/hud/InputContent.h"
#include "ui/widgets/UIButton.h"

using Occupation = EnumType::OccupationType;

namespace {

constexpr float kLungeSeconds = 0.1f;
// A SerialKiller's cooldowns.
constexpr float kAfterAssignedVictim = 10;
constexpr float kAfterOtherVictim = 30;
constexpr int kTasksBeforeDuel = 3;

bool HasOneOf(const Actor& actor, std::initializer_list<Occupation> occupations) {
    return std::ranges::find(occupations, actor.OccupationType) != occupations.end();
}

// The side is tested before the occupation. A Killer facing another Killer gets a dark button,
// unless the match has an Imitate. Outside that side, a DuelGoofyBird may strike only another
// DuelGoofyBird, while Justice and Sheriff may strike anyone.
bool MayKill(const Actor& me, const Actor& target) {
    if (me.type == ActorType::Killer) {
        // An Imitate passes for a duck, so a dark button would give it away.
        const bool spared =
            target.type == ActorType::Killer && !GameController::Instance->CheckExistOccupation(Occupation::Imitate);
        return me.curState != ActorState::InVent && !spared;
    }
    if (me.OccupationType == Occupation::DuelGoofyBird) return target.OccupationType == Occupation::DuelGoofyBird;
    return HasOneOf(me, {Occupation::Justice, Occupation::Sheriff});
}

bool IsStillIn(const Actor& actor, ActorType side) {
    return actor.type == side && actor.curliveState != ActorLiveState::Fail;
}

// The bonus counter rises as the kill is sent, without waiting for an answer.
void SendKill(const Actor& target) {
    BattleServer::ins->SendKill(EnumType::KillType::Normal, target.AccountId());
    ++GameController::Instance->goldBonusItems.Kill;
}

} // namespace

void InputContent::OnActorInViewStateChange() {
    const Ref<Actor> me = Actor::Local();
    const Ref<Actor> target = PlayerController::Instance->GetTargetActor();
    // The target is tested first because MayKill needs a real actor; with nobody in view the
    // button goes dark.
    btnKill->SetInteractable(target && MayKill(*me, *target));

    using enum Occupation;
    // These roles act on an actor, those in OnDeabodyInViewStateChange on a body. The lists share
    // no role, so the two handlers never overwrite each other's setting of PlayerInfo.
    if (HasOneOf(*me, {Detective, Mute, Thief, Dove, Zavodar})) PlayerInfo->SetInteractable(bool(target));
}

void InputContent::OnDeabodyInViewStateChange() {
    const Ref<Actor> me = Actor::Local();
    const Ref<Deadbody> body = PlayerController::Instance->GetTargetDeadbody();
    const bool reportable = body && !GameController::Instance->IsZavodarTime;
    btnReport->SetInteractable(reportable);

    using enum Occupation;
    if (HasOneOf(*me, {Exequy, EatBirdDuck, Vulture})) PlayerInfo->SetInteractable(bool(body));

    // A goose cannot help reporting a Killer's victim.
    if (!reportable || me->type != ActorType::Astronaut) return;
    const Ref<Actor> killer = body->actor->ActorData.Killer;
    // Killer is the occupation here, brought in by using enum, not ActorType::Killer. A
    // SerialKiller's victim therefore does not set off the report.
    if (killer && killer->OccupationType == Killer) PlayerController::Instance->Report();
}

void InputContent::SetCanKillDuelGoofyBird() {
    if (Actor::Local()->OccupationType != Occupation::DuelGoofyBird || PlayerInfo->isUsed) return;
    const auto done = std::ranges::count_if(GameController::Instance->GetActiveMissions(),
                                            [](const auto& mission) { return mission->success; });
    // With two missions done nothing happens; with the third the kill button appears.
    if (done < kTasksBeforeDuel) return;

    btnKill->Object().SetActive(true);
    PlayerInfo->SetDuelGoofyBirdActor();
}

// False means that no kill was sent. Rariredo branches off before the vent and occupation rules,
// which belong to the other modes.
bool InputContent::KillTarget() {
    const Ref<Actor> me = Actor::Local();
    const Ref<Actor> target = PlayerController::Instance->GetTargetActor();
    if (!target) return false;
    if (XGlobal::gameMode == GameMode::Rariredo) return CatchHider(*target);
    if (me->curState == ActorState::InVent) return false;

    if (me->type != ActorType::Killer) {
        const bool killsOnce = HasOneOf(*me, {Occupation::Justice, Occupation::DuelGoofyBird});
        if (!killsOnce && me->OccupationType != Occupation::Sheriff) return false;
        // Justice and DuelGoofyBird have a single kill, so their button goes away as it is spent.
        // A Sheriff keeps the button and waits out the timer.
        if (killsOnce) btnKill->Object().SetActive(false);
    }
    KillActor(target);
    return true;
}

bool InputContent::CatchHider(const Actor& target) {
    if (!IsStillIn(*Actor::Local(), ActorType::Searcher) || !IsStillIn(target, ActorType::Disguiser)) return false;
    SendKill(target);
    return true;
}

void InputContent::KillActor(const Ref<Actor>& target) {
    const Ref<Actor> me = Actor::Local();
    float cooldown = MatchRules::kKillCooldown;
    // A SerialKiller waits 10 after the assigned victim and 30 after another; everyone else gets
    // the common cooldown.
    if (me->OccupationType == Occupation::SerialKiller)
        cooldown = PlayerInfo->CheckKillTargetActor(target) ? kAfterAssignedVictim : kAfterOtherVictim;

    engine::Tween::Move(me->Object(), target->Position(), kLungeSeconds);
    SendKill(*target);
    btnKill->StartTimer(cooldown);
}
