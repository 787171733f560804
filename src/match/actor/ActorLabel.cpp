/*
 * Shows an actor's name, speed arrows and skill circle, and works out the speed that skills nearby
 * give it. Label and arrows are stored apart and joined in `ShowLabel`, so either can change
 * without the other. `SetSkill` ends the old skill and passes the new one to `SetCurSkill`, which
 * keeps the controller's lists of casters. `ActorMoveSpeed` reads two of those lists to count the
 * casters in reach.
 */
#include <algorithm>

#include "app/global/XGlobal.h"
#include "core/language/LanguageConfig.h"
#include "engine/render/WorldText.h"
#include "engine/text/Markup.h"
#include "match/actor/Actor.h"
#include "match/player/PlayerController.h"
#include "match/rariredo/SkillPool.h"
#include "match/roles/RoleLook.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

constexpr Color kSlowingPurple = Color::Bytes(128, 0, 128);

// 2 gives two green arrows up, -1 one purple arrow down, and 0 no markup at all.
std::string SpeedMarks(int count) {
    if (count == 0) return "";
    std::string marks = count > 0 ? "<color=#00FF00><b>" : "<color=#9932CD><b>";
    for (int i = 0; i < std::abs(count); ++i) marks += count > 0 ? "↑" : "↓";
    return marks + "</b></color>";
}

// Erasing first keeps an actor from standing in the list twice.
void SetMember(std::vector<Ref<Actor>>& list, Actor* actor, bool isMember) {
    std::erase(list, actor);
    if (isMember) list.push_back(actor);
}

} // namespace

void Actor::SetName(const std::string& name) {
    playerName = recordName = name;
    SetLabel(name);
    SetLabelColor(NameColor());
}

// In Rariredo hunters are red to everybody. In other modes only a local killer sees the colour, on
// those who pass for a duck.
Color Actor::NameColor() const {
    const bool red = XGlobal::gameMode == GameMode::Rariredo
                         ? IsHunter()
                         : LocalIs(ActorType::Killer) && RoleLook::PassesForDuck(*this);
    return red ? RoleLook::kDuckName : Color::White;
}

void Actor::SetLabel(std::string text) {
    label_ = std::move(text);
    ShowLabel();
}

void Actor::ShowLabel() {
    nameTxt->material.enableHiden = !hasLocalControl;
    // Only the label is escaped: a name that contains tags shows them literally, while the tags of
    // the arrows still work.
    nameTxt->SetText(EscapeMarkup(label_) + SpeedMarks(speedMarks_));
}

void Actor::SetLabelColor(Color color) {
    // Not as a tint, which would darken the speed marks.
    nameTxt->style.color = color.WithAlpha(1);
    nameTxt->SetAlpha(color.a);
}

// Everything here reads the ending skill from `curSkill`, so it must come before `SetCurSkill`.
// When `PowerHide` ends while `isHideSkill` is still set, the hiding label stays instead of the
// name.
void Actor::SetSkill(ActorSkill actorSkill) {
    if (curSkill == ActorSkill::PowerHide && hasLocalControl) {
        SetLabel(isHideSkill ? LanguageConfig::GetText("隐匿中") : recordName);
    }
    if (curSkill == ActorSkill::Agaric || curSkill == ActorSkill::Trap) {
        SkillPool::Instance->GetFromPool(curSkill == ActorSkill::Trap ? SkillType::Trap : SkillType::Agaric, Feet(),
                                         this);
        isReadSpell = false;
    }
    SetCurSkill(actorSkill);
}

void Actor::SetCurSkill(ActorSkill skill) {
    if (skill == curSkill) return;
    PlayerController& player = *PlayerController::Instance;
    const bool explores = skill == ActorSkill::Explore || skill == ActorSkill::PowerExplore;
    // Each change takes the actor out of all three lists and enters it in at most one. The local
    // player's own exploring is left out, while its speed skills are listed like anyone's.
    SetMember(player.exploreActor, this, explores && !hasLocalControl);
    SetMember(player.accelerateActor, this, skill == ActorSkill::Accelerate);
    SetMember(player.decelerateActor, this, skill == ActorSkill::Decelerate);
    ShowSkill(skill);
    curSkill = skill;
    // Reads `curSkill`, so it has to follow the assignment.
    ScaleCircles();
}

void Actor::ShowSkill(ActorSkill skill) {
    switch (skill) {
        case ActorSkill::None:
            view->DrawCircle(0, Color::Clear);
            return SetLabelColor(LocalIs(ActorType::Searcher) && !isFail ? Color::Clear : Color::White);
        // Only `Hide` raises the flag; hiding the name is shared with `PowerHide`. Local players
        // keep seeing their own.
        case ActorSkill::Hide: isHideSkill = true; [[fallthrough]];
        case ActorSkill::PowerHide:
            if (!hasLocalControl) SetLabelColor(Color::Clear);
            return;
        case ActorSkill::Explore: return view->DrawCircle(detectionZone_Explore, Color::Red);
        case ActorSkill::PowerExplore: return view->DrawCircle(detectionZone_PowerExplore, Color::Red);
        // This and `Decelerate` must use the radius of `PowerExplore`, by which `ScaleCircles`
        // divides for every skill but `Explore`.
        case ActorSkill::Accelerate: return view->DrawCircle(detectionZone_PowerExplore, Color::Green);
        case ActorSkill::Decelerate: return view->DrawCircle(detectionZone_PowerExplore, kSlowingPurple);
        default: return;
    }
}

void Actor::ActorMoveSpeed() {
    // A sprint is recognised by this exact value, and leaves speed and arrows as they are.
    if (multiplySpeed == sprintSpeed) return;
    const PlayerController& player = *PlayerController::Instance;
    const auto reachesMe = [&](const Ref<Actor>& caster) {
        return caster && DistanceTo(*caster) < MatchRules::kWideSkillRange;
    };
    // Two accelerators and one decelerator in reach give 1. Casters are at distance 0 from
    // themselves, so their own skill counts too. In a trap or during a casting, a balance of 0
    // keeps the factor already set, but any other replaces it.
    const int marks = static_cast<int>(std::ranges::count_if(player.accelerateActor, reachesMe) -
                                       std::ranges::count_if(player.decelerateActor, reachesMe));

    // A trap and a casting set a factor of their own.
    if (marks != 0 || !(intoTrap || isReadSpell))
        multiplySpeed = 1 + MatchRules::kSpeedPerAura * static_cast<float>(marks);
    if (std::exchange(speedMarks_, marks) != marks) ShowLabel();
}
