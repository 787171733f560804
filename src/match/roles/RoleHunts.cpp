/*
 * Runs the hunting roles' part of UIPlayerInfo. TargetActor and Arrow belong together: a target is
 * chosen first, PointAtTarget then fetches an arrow for it, FollowTarget moves that arrow, and
 * DropTarget ends the chase. The Zavodar's countdown is shown whatever the player's role, but only
 * the Zavodar's own client reports the win.
 */
#include <algorithm>

#include "app/global/XGlobal.h"
#include "core/language/LanguageConfig.h"
#include "engine/Application.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/camera/CameraControl.h"
#include "match/controller/GameController.h"
#include "match/roles/UIPlayerInfo.h"
#include "match/world/ArrowBehaviour.h"
#include "match/world/ArrowController.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"

// The SerialKiller's and the DuelGoofyBird's targets, and the Zavodar's countdown.

using namespace engine;
using enum EnumType::OccupationType;

// Returns true only when a SerialKiller's victim was the assigned target, and by then the next
// target is already chosen. The victim is taken by value, because TargetActor changes during the
// call.
bool UIPlayerInfo::CheckKillTargetActor(Ref<Actor> victim) {
    if (!Is(SerialKiller) || !victim || victim != TargetActor) return false;
    if (!GetRandomTargetActor(victim)) DropTarget();
    return true;
}

void UIPlayerInfo::SetDuelGoofyBirdActor() {
    // Calling it again keeps the rival already found.
    if (TargetActor) return;
    for (const auto& actor : GameController::Instance->allActors) {
        if (actor == MyActor || actor->isDead || actor->OccupationType != DuelGoofyBird) continue;
        TargetActor = actor;
        return PointAtTarget();
    }
}

// Sets TargetActor as well as returning it; with no prey left both are null. `except` is left out
// by name, so a victim not yet marked dead can't be drawn again.
Ref<Actor> UIPlayerInfo::GetRandomTargetActor(const Ref<Actor>& except) {
    std::vector<Ref<Actor>> prey = GameController::Instance->allActors;
    std::erase_if(prey, [&](const Ref<Actor>& actor) {
        return actor == except || actor->isDead || actor->type == ActorType::Killer || !actor->Object().IsActive();
    });
    return TargetActor = prey.empty() ? nullptr : Random().Pick(prey);
}

// TargetActor must be set, since its position is read at once.
void UIPlayerInfo::PointAtTarget() {
    Arrow = ArrowController::Instance->GetArrow();
    Arrow->Init(TargetActor->Position(), false, CameraControl::Instance->cam);
    Arrow->SetColor(Color::Red);
}

void UIPlayerInfo::DropTarget() {
    TargetActor = nullptr;
    // Arrow keeps its reference; FollowTarget stops on the empty target instead.
    if (Arrow) Arrow->Object().SetActive(false);
}

void UIPlayerInfo::FollowTarget() {
    // A Thief also uses TargetActor, but without an arrow, so its stolen look isn't dropped here.
    if (!Arrow || !TargetActor) return;
    // Watched for here, since an ejection sends no message.
    if (MyActor->isDead) return DropTarget();
    // A SerialKiller's target that another takes stays its target, and the arrow stays by the body: only killing
    // the target itself earns the short cool-down and a new one.
    if (Is(SerialKiller) && TargetActor->isDead) return;
    // A SerialKiller gets here only when a living target's object has gone inactive, and then
    // draws another. A DuelGoofyBird's hunt is over for good.
    if (TargetActor->isDead || !TargetActor->Object().IsActive()) {
        if (Is(DuelGoofyBird)) isUsed = true;
        if (!Is(SerialKiller) || !GetRandomTargetActor(TargetActor)) return DropTarget();
    }
    Arrow->SetTargetPos(TargetActor->Position());
}

void UIPlayerInfo::ChecktZavodarTime(const Ref<Actor>& victim) {
    const GameController& game = *GameController::Instance;
    // The Zavodar counts too while alive and not eaten, so a count of 1 with them alive means that
    // nobody else is left.
    const auto uneaten = std::ranges::count_if(
        game.allActors, [](const auto& actor) { return !actor->isDead && !actor->ActorData.EatActor; });
    const bool zavodarLives = std::ranges::any_of(
        game.allActors, [](const auto& actor) { return !actor->isDead && actor->OccupationType == Zavodar; });

    const bool fewLeft = uneaten <= MatchRules::kZavodarTimePlayers;
    // The IsZavodarTime check keeps later deaths from starting the countdown afresh.
    if (zavodarLives && fewLeft && !XGlobal::Instance->isVoting && !game.IsZavodarTime) SetZavodarTime(true);
    if (Is(Zavodar) && !MyActor->isDead && uneaten == 1) BattleServer::ins->SendNeutralWin(Zavodar);
    // Comes last, so the Zavodar's own death stops the countdown even if it was started just
    // above.
    if (victim && victim->OccupationType == Zavodar) SetZavodarTime(false);
}

void UIPlayerInfo::SetZavodarTime(bool running) {
    GameController::Instance->IsZavodarTime = running;
    // Zero also stops TickZavodarTime, so a cancelled countdown never reports a win.
    CurZavodarTime = running ? MatchRules::kZavodarTime : 0;
    ZavodarTime->SetActive(running);
    SetZavodarTimeDesc();
}

void UIPlayerInfo::TickZavodarTime() {
    if (CurZavodarTime <= 0) return;
    CurZavodarTime -= Time::Delta();
    // Reached once per countdown, since the next call returns at the top.
    if (CurZavodarTime <= 0 && Is(Zavodar)) BattleServer::ins->SendNeutralWin(Zavodar);
    SetZavodarTimeDesc();
}

void UIPlayerInfo::SetZavodarTimeDesc() {
    const char* line = Is(Zavodar)                             ? "吃掉所有人或者坚持到时间结束。剩余{0}秒"
                       : MyActor->type == ActorType::Astronaut ? "完成任务或者如果可能杀掉鹈鹕。剩余{0}秒"
                                                               : "杀掉鹈鹕。剩余{0}秒";
    // Whole seconds, cut off: 29.9 shows as 29.
    ZavodarTimeDesc->SetText(LanguageConfig::Format(line, static_cast<int>(CurZavodarTime)));
}
