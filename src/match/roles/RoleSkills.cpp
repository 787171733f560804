/*
 * Drives the role's skill button in UIPlayerInfo. InitSkill sets it up, TickSkill runs the
 * cooldown down, and a click passes CanUseSkill, starts the cooldown and lets UseSkill act by
 * occupation. CurSkillTime, isUsed and TargetActor are shared by these steps. What isUsed means
 * depends on the role: spent for those that call SpendSkill, disguised for the Thief.
 */
#include <algorithm>
#include <cmath>

#include "app/global/Catalog.h"
#include "core/language/LanguageConfig.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/kill/Deadbody.h"
#include "match/player/PlayerController.h"
#include "match/roles/RoleLook.h"
#include "match/roles/UIPlayerInfo.h"
#include "net/battle/BattleServer.h"

using namespace engine;
using EnumType::OccupationType;
using enum OccupationType;

namespace {

constexpr float kFirstCooldown = 15;
constexpr float kCooldown = 10;
// Between taking a look and being allowed to wear it.
constexpr float kThiefPause = 2;
// How long a Thief wears a look; it runs as the button's cooldown.
constexpr float kDisguiseTime = 20;
/// A duck has one action button more.
constexpr Vec2 kDuckButtonShift{-100, 0};

/// The occupations that have a skill button, and its caption.
const std::map<OccupationType, std::string_view> kSkillNames = {
    {Psychic, "感应亡魂"}, {Detective, "调查"}, {Exequy, "验尸"},  {EatBirdDuck, "吃掉"}, {Mute, "禁言"},
    {Thief, "窃取"},       {Dove, "标记"},      {Zavodar, "吞下"}, {Vulture, "吃掉"},
};

Ref<Actor> PlayerInRange() {
    // Asked afresh at each use, and null when nobody is near.
    return PlayerController::Instance->GetTargetActor();
}

Ref<Deadbody> BodyInRange() {
    return PlayerController::Instance->GetTargetDeadbody();
}

} // namespace

void UIPlayerInfo::SetInteractable(bool state) {
    curInteractable = state;
    ShowSkillState();
}

// UseSkill reads the same player or body without a null check, so each case here must demand what
// the matching case there needs.
bool UIPlayerInfo::CanUseSkill() const {
    if (!MyActor || CurSkillTime > 0) return false;
    switch (MyActor->OccupationType) {
        case Detective:
        case Mute:
        case Dove:
        case Zavodar: return bool(PlayerInRange());
        case Exequy:
        case Vulture: return bool(BodyInRange());
        case EatBirdDuck: return BodyInRange() && BodyInRange()->CanEat() && !isUsed;
        // A look once taken can be worn anywhere; taking one needs a player near.
        case Thief: return TargetActor || PlayerInRange();
        case Psychic: return true;
        case DuelGoofyBird: return TargetActor && !TargetActor->isDead;
        default: return false;
    }
}

void UIPlayerInfo::OnClickSkill() {
    if (!CanUseSkill()) return;
    // Before UseSkill, because the Thief replaces this cooldown with one of its own.
    StartCooldown(kCooldown);
    Audio::Play("match/skill");
    UseSkill();
}

void UIPlayerInfo::ClearButtonState() {
    curInteractable = true; // Nobody reports what comes into range during a meeting.
    // Mute may be used once between meetings, so the button that SpendSkill hid comes back. Other
    // spent skills stay spent.
    if (!Is(Mute)) return;
    isUsed = false;
    SkillButton->Object().SetActive(true);
    StartCooldown(kCooldown);
}

void UIPlayerInfo::InitSkill() {
    const auto skill = kSkillNames.find(MyActor->OccupationType);
    // An occupation that isn't in kSkillNames gets no button at all.
    SkillButton->Object().SetActive(skill != kSkillNames.end());
    if (skill == kSkillNames.end()) return;

    // The shift is added to the present position, so a second call would move the button again.
    if (MyActor->type == ActorType::Killer)
        SkillButton->Object().SetLocalPosition(SkillButton->Object().LocalPosition() + kDuckButtonShift);
    ImgSkillBg->SetSprite(RoleLook::PanelOf(*MyActor).SkillIcon);
    ShowSkillName(skill->second);
    MaxSkillTime = kCooldown;
    CurSkillTime = kFirstCooldown;
    ShowSkillState();
}

void UIPlayerInfo::StartCooldown(float seconds) {
    MaxSkillTime = CurSkillTime = seconds;
    ShowSkillState();
}

void UIPlayerInfo::TickSkill() {
    // Held at exactly 0, which the comparison below relies on.
    CurSkillTime = std::max(0.0f, CurSkillTime - Time::Delta());
    // The disguise has run out: the server is told with a 0, and the Thief may steal again.
    // TargetActor is cleared only after its account has been sent.
    if (CurSkillTime == 0 && Is(Thief) && isUsed) {
        BattleServer::ins->SendThiefSkill(TargetActor->AccountId(), 0);
        isUsed = false;
        TargetActor = nullptr;
    }
    if (SkillButton->Object().IsActive()) ShowSkillState();
}

void UIPlayerInfo::ShowSkillState() {
    // A Thief holding a look needs nobody in range, so curInteractable doesn't count then.
    const bool holdsLooks = Is(Thief) && TargetActor;
    const bool swallowed = MyActor && MyActor->ActorData.EatActor;
    SkillButton->SetInteractable((holdsLooks || curInteractable) && !swallowed && CanUseSkill());
    // With 5 of 10 seconds left the disc covers half. At 0 the division is skipped.
    SliderTime->SetFill(CurSkillTime > 0 ? CurSkillTime / MaxSkillTime : 0);
    // Rounded up, so 0.3 seconds still shows 1 and the text goes only when the skill is ready.
    SkillSeconds->SetText(CurSkillTime > 0 ? std::to_string(static_cast<int>(std::ceil(CurSkillTime))) : "");
}

void UIPlayerInfo::UseSkill() {
    BattleServer& server = *BattleServer::ins;
    switch (MyActor->OccupationType) {
        case Psychic: return CountTheDead();
        case Detective: return PlayerInRange()->ShowKillsUI();
        // Sets a flag on the body's player here and sends no message.
        case Exequy: BodyInRange()->actor->ActorData.IsExequy = true; return;
        case EatBirdDuck: server.SendEatDeadBody(BodyInRange()->actor->AccountId()); return SpendSkill();
        case Mute: server.SendMute(PlayerInRange()->AccountId()); return SpendSkill();
        case Thief: return UseThiefSkill();
        case Dove: PlayerInRange()->ShowDoveKillUI(); return CheckDoveWin();
        case Zavodar: return server.SendZavodarKill(PlayerInRange()->AccountId());
        case Vulture: return server.SendVultureKill(BodyInRange()->actor->AccountId());
        default: return;
    }
}

void UIPlayerInfo::SpendSkill() {
    isUsed = true;
    SkillButton->Object().SetActive(false);
}

// Counts the user too: with 10 players and 3 dead it shows 3 and 7.
void UIPlayerInfo::CountTheDead() {
    const auto& actors = GameController::Instance->allActors;
    const auto dead = std::ranges::count_if(actors, [](const auto& actor) { return actor->isDead; });
    SetTipGroupTxt(LanguageConfig::Format("死亡{0}人\n存活{1}人\n", dead, std::ssize(actors) - dead));
}

// Takes two clicks. The first finds no TargetActor, stores the player in range and turns the
// button into the disguise one for 2 seconds' wait. The second tells the server with a 1, puts the
// stealing icon and caption back, and starts the 20 seconds after which TickSkill ends the
// disguise.
void UIPlayerInfo::UseThiefSkill() {
    isUsed = bool(TargetActor);
    if (isUsed) {
        BattleServer::ins->SendThiefSkill(TargetActor->AccountId(), 1);
    } else {
        TargetActor = PlayerInRange();
    }
    const CampPanelData& panel = RoleLook::PanelOf(*MyActor);
    ImgSkillBg->SetSprite(isUsed ? panel.SkillIcon : panel.SkillIcon1);
    ShowSkillName(isUsed ? kSkillNames.at(Thief) : "易容");
    StartCooldown(isUsed ? kDisguiseTime : kThiefPause);
}

void UIPlayerInfo::CheckDoveWin() {
    // The Dove and the dead need no mark. With 6 players, 2 of them dead, 3 marks win.
    const auto marked = [&](const Ref<Actor>& actor) {
        return actor == MyActor || actor->isDead || actor->ActorData.IsDove;
    };
    if (std::ranges::all_of(GameController::Instance->allActors, marked)) BattleServer::ins->SendNeutralWin(Dove);
}
