/*
 * Handles a tap on a skill button in a match: it checks whether the skill may be used, takes the
 * payment, casts, then refreshes the counts. Cast sets the skillDuration of PlayerController,
 * tells the server of the skill except for Sprint, and for Agaric and Trap starts the casting bar
 * through a message.
 */
#include "match/rariredo/RariredoSkillUse.h"

#include <fmt/core.h>

#include "app/progress/LocalDB.h"
#include "core/bus/MsgFacade.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/screens/Tips.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/player/PlayerController.h"
#include "match/rariredo/SkillTable.h"
#include "net/battle/BattleServer.h"

using namespace engine;

namespace {

constexpr Color kUsedUp = Color::Hex(0x8a86a0);

bool LeavesPickup(ActorSkill skill) {
    return skill == ActorSkill::Agaric || skill == ActorSkill::Trap;
}

} // namespace

void RariredoSkillUse::Start() {
    ShowName();
    LanguageManager::LanguageChangedEvent.Add(this, &RariredoSkillUse::ShowName);
    ShowCounts();
}

void RariredoSkillUse::ShowName() {
    nameTxt->SetText(SkillTable::NameOf(Type));
}

void RariredoSkillUse::OnCilck() {
    Actor& me = *Actor::Local();
    if (Type == ActorSkill::Sprint && !me.isMoveing) return Tips::Notice("当前状态不可使用该技能");
    if (LeavesPickup(Type) && me.CurSkill() == Type) return Tips::Notice("当前技能正在施法中");
    // All refusals come before Pay, so a refused tap costs nothing.
    if (!CanPay()) return Tips::Notice("技能点不足或到达限制,无法使用");

    Pay();
    Cast(me);
    ShowCounts();
    Audio::Play("match/skill");
}

bool RariredoSkillUse::OnTrial() const {
    return LocalDB::GetSkillTrail() && !trialEnd;
}

bool RariredoSkillUse::CanPay() const {
    // A trial needs neither an owned use nor room under the limit, but Pay counts it: with
    // UseNumber 3, two paid uses remain after it.
    return OnTrial() || (useLimit < SkillTable::RowOf(Type).UseNumber && SkillTable::Owned(Type) > 0);
}

void RariredoSkillUse::Pay() {
    ++useLimit;
    // Asked before trialEnd is set, as that changes the answer.
    if (OnTrial()) {
        trialEnd = true;
    } else {
        SkillTable::AddOwned(Type, -1);
    }
}

void RariredoSkillUse::Cast(Actor& caster) const {
    const auto& row = SkillTable::RowOf(Type);
    // For Agaric and Trap the same ReleasingTime goes to the casting bar, so that timer and bar
    // have equal lengths.
    const bool timedByRelease = Type == ActorSkill::Sprint || LeavesPickup(Type);
    PlayerController::Instance->skillDuration =
        static_cast<float>(timedByRelease ? row.ReleasingTime : row.LastingTime);
    if (Type == ActorSkill::Sprint) {
        caster.multiplySpeed = Actor::sprintSpeed; // The others see only where it ends.
        return;
    }

    caster.SetSkill(Type);
    BattleServer::ins->SendSkill(static_cast<int>(Type));
    if (Type == ActorSkill::Hide) caster.SetLabel(LanguageConfig::GetText("隐匿中"));
    if (Type == ActorSkill::PowerHide) caster.SetLabel(LanguageConfig::GetText("强力隐匿中"));
    if (!LeavesPickup(Type)) return;
    // The caster stands still while casting. isReadSpell has to be true for the bar to go on, as
    // its Update closes it on finding false.
    caster.multiplySpeed = 0;
    caster.isReadSpell = true;
    MsgFacade::SendMsg(MsgType::SkillContinue, row.ReleasingTime);
}

void RariredoSkillUse::ShowCounts() {
    ownTxt->SetText(OnTrial() ? LanguageConfig::GetText("试用") : std::to_string(SkillTable::Owned(Type)));
    useTxt->SetText(fmt::format("{}/{}", useLimit, SkillTable::RowOf(Type).UseNumber));
    icon->SetColor(CanPay() ? Color::White : kUsedUp);
}
