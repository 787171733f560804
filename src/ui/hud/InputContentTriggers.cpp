/*
 * Switches the use, vent, destroy and kill buttons as the local player walks into and out of
 * triggers. Both handlers first ask Concerns, then act by trigger type through OfferUse and
 * OfferVent. A Killer has the destroy button wherever no trigger holds them, so entering hides it
 * and leaving brings it back in place of the use button.
 */
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/world/BaseTrigger.h"
#include "ui/hud/InputContent.h"
#include "ui/widgets/UIButton.h"

namespace {

// A trigger of type None is for everyone. Inside a vent nothing concerns the player, so the
// buttons stay as they were on the way in.
bool Concerns(const Ref<BaseTrigger>& trigger, const Actor& me) {
    if (!trigger || me.curState == ActorState::InVent) return false;
    return trigger->tartgetType == ActorType::None || trigger->tartgetType == me.type;
}

} // namespace

void InputContent::OnEnterTrigger(const Ref<BaseTrigger>& trigger) {
    const Ref<Actor> me = Actor::Local();
    if (!Concerns(trigger, *me)) return;

    switch (trigger->type) {
        case TriggerType::Vent:
            if (me->OccupationType != EnumType::OccupationType::Mute) OfferVent(true);
            break;
        case TriggerType::EmergencyMission:
            if (me->isDead) {
                // A ghost gets the tip and a dark button, and the break keeps it out of the
                // Mission case below.
                btnUse->SetInteractable(false);
                MsgFacade::SendMsg(MsgType::ShowTip, LanguageConfig::GetText("幽灵不可完成紧急任务"));
                break;
            }
            [[fallthrough]];
        case TriggerType::Mission:
            isUseBtn = true;
            OfferUse(true);
            break;
        case TriggerType::EmergencyReport:
            if (!me->isDead && !GameController::Instance->IsZavodarTime) OfferUse(true);
            break;
        case TriggerType::GreenMap:
        case TriggerType::Monitoring:
            isUseBtn = false;
            // Map and monitoring borrow the use button with a picture of their own; OnLeaveTrigger
            // puts useImg back.
            btnUse->Object().Get<Image>()->SetSprite(trigger->type == TriggerType::GreenMap ? mapImg : securityImg);
            OfferUse(true);
            break;
        case TriggerType::Shop: OfferUse(true); break;
        default: break;
    }
    if (me->type == ActorType::Killer) btnDestroy->Object().SetActive(false);
}

void InputContent::OnLeaveTrigger(const Ref<BaseTrigger>& trigger) {
    const Ref<Actor> me = Actor::Local();
    if (!Concerns(trigger, *me)) return;

    switch (trigger->type) {
        case TriggerType::Vent: OfferVent(false); break;
        case TriggerType::Mission: isUseBtn = false; [[fallthrough]];
        case TriggerType::EmergencyReport:
        case TriggerType::Shop: OfferUse(false); break;
        case TriggerType::GreenMap:
        case TriggerType::Monitoring:
            btnUse->Object().Get<Image>()->SetSprite(useImg);
            OfferUse(false);
            break;
        default: break;
    }
    if (me->type != ActorType::Killer) return;
    btnDestroy->Object().SetActive(true);
    // Has to follow the switch, because OfferUse and OfferVent(false) both make the use button
    // visible again.
    btnUse->Object().SetActive(false);
}

void InputContent::OfferUse(bool usable) {
    btnUse->Object().SetActive(true);
    btnUse->SetInteractable(usable);
}

// Vent and use take turns: offering one hides the other.
void InputContent::OfferVent(bool offered) {
    btnVent->Object().SetActive(offered);
    btnUse->Object().SetActive(!offered);
    btnKill->SetEnabled(!offered); // The cooldown stands still for a duck that lurks at a vent.
}
