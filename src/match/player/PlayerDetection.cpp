/*
 * Runs the skill timer of the controlled player and decides how names are shown while players
 * explore or hide. NameController picks the branch: a caught explorer scans the others and fills
 * needShowActor, while a hider still in play checks whether an explorer has it in range and
 * announces changes to the server. Both paths end in the blinking of needShowActor. Time is added
 * up from Time::Delta, so SkillSwitch and NameController are meant for one call a frame.
 */
#include <algorithm>

#include "core/language/LanguageConfig.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/player/PlayerController.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

constexpr float kBlinkInterval = 0.1f;
constexpr float kNameAlpha = 0.5f;

bool Hides(const Actor& actor) {
    return actor.CurSkill() == ActorSkill::Hide || actor.CurSkill() == ActorSkill::PowerHide;
}

/// 0 unless it is exploring.
float ExploreRadius(const Actor& actor) {
    if (actor.CurSkill() == ActorSkill::Explore) return MatchRules::kNarrowSkillRange;
    return actor.CurSkill() == ActorSkill::PowerExplore ? MatchRules::kWideSkillRange : 0;
}

void ShowStatus(Actor& actor, std::string_view status, Color color) {
    actor.SetLabel(LanguageConfig::GetText(status));
    actor.SetLabelColor(color.WithAlpha(kNameAlpha));
}

} // namespace

void PlayerController::SkillSwitch() {
    const ActorSkill skill = actor->CurSkill();
    if (skillDuration <= 0 || skill == ActorSkill::None || skill == ActorSkill::Sprint) return;
    // Clamped at zero, so a skill ends once: with 0.01 left and a frame of 0.02 it reaches 0, and
    // the next call returns at the first check.
    skillDuration = std::max(skillDuration - Time::Delta(), 0.0f);
    if (skillDuration > 0) return;

    const bool wasCasting = skill == ActorSkill::Agaric || skill == ActorSkill::Trap;
    // A player with isHideSkill set who has not been caught falls back from PowerHide to Hide
    // instead of None.
    const bool staysHidden = !wasCasting && !actor->isFail && actor->isHideSkill;
    const ActorSkill next = staysHidden ? ActorSkill::Hide : ActorSkill::None;
    actor->SetSkill(next);
    BattleServer::ins->SendSkill(static_cast<int>(next));
    if (!wasCasting) actor->SetLabel(staysHidden ? LanguageConfig::GetText("隐匿中") : actor->recordName);
}

void PlayerController::NameController() {
    const float radius = ExploreRadius(*actor);
    // Any other running skill, such as Agaric, leaves the names as they are and pauses the
    // blinking.
    if (radius == 0 && !Hides(*actor) && actor->CurSkill() != ActorSkill::None) return;

    if (actor->isFail) {
        if (radius > 0) ExploreActor(radius);
    } else if (actor->type == ActorType::Disguiser && radius == 0) {
        ShowOwnDetection();
    }
    BlinkDetectedNames();
}

void PlayerController::ExploreActor(float radius) {
    const auto& everybody = GameController::Instance->allActors;
    for (auto it = everybody.rbegin(); it != everybody.rend(); ++it) {
        Actor& other = **it;
        if (other.hasLocalControl || other.type == ActorType::Searcher || other.isFail) continue;
        const bool found = actor->DistanceTo(other) < radius && other.CurSkill() != ActorSkill::PowerHide;
        HandleDetectedList(!found, other);
        if (!found) other.SetLabelColor(Hides(other) ? Color::Clear : Color::White);
    }
}

void PlayerController::ShowOwnDetection() {
    const bool detected = std::ranges::any_of(exploreActor, [&](const Ref<Actor>& explorer) {
        // An entry that is not exploring has radius 0, and no distance is below 0, so it never
        // counts.
        return explorer && actor->DistanceTo(*explorer) < ExploreRadius(*explorer);
    });
    const bool shielded = actor->CurSkill() == ActorSkill::PowerHide;
    Announce(detected && !shielded);

    if (shielded && detected) return ShowStatus(*actor, "挡名成功", Color::Blue);
    if (shielded) return ShowStatus(*actor, "强力隐匿中", Color::White);
    if (detected) return ShowStatus(*actor, "已被发现", Color::Red);
    if (actor->isHideSkill) return ShowStatus(*actor, "隐匿中", Color::White);
    actor->SetLabel(actor->recordName);
    actor->SetLabelColor(Color::White);
}

// Sends changes only: with sendLock false, the results true, true, false send 1, nothing and 0.
void PlayerController::Announce(bool detected) {
    if (std::exchange(sendLock, detected) != detected) BattleServer::ins->SendDetectedPlayer(detected ? 1 : 0);
}

void PlayerController::BlinkDetectedNames() {
    // Nobody withdraws the announcement of a hider who has been caught meanwhile.
    std::erase_if(needShowActor, [](const Ref<Actor>& shown) { return !shown || shown->isFail; });
    for (const Ref<Actor>& shown : needShowActor) {
        // interval grows after the loop: from 0 and with frames of 0.04 s, a single name is yellow
        // for three calls and white on the fourth, at 0.12.
        const bool flashes = interval > kBlinkInterval;
        if (flashes) interval = 0;
        shown->SetLabelColor((flashes ? Color::White : Color::Yellow).WithAlpha(kNameAlpha));
    }
    interval += Time::Delta();
}

// Repeated calls change nothing. d_Actor is taken by value, so it is still valid for the
// recolouring after the erase, even if the caller passed an element of the list.
void PlayerController::HandleDetectedList(bool isRemove, Ref<Actor> d_Actor) {
    const bool listed = std::ranges::count(needShowActor, d_Actor) > 0;
    if (!isRemove && !listed) needShowActor.push_back(d_Actor);
    if (!isRemove || !listed) return;
    std::erase(needShowActor, d_Actor);
    d_Actor->SetLabelColor(Hides(*d_Actor) || actor->type == ActorType::Searcher ? Color::Clear : Color::White);
}
