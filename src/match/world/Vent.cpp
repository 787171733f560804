/*
 * Runs a vent's lid, glow and arrows. StartOperate opens the lid and shows the arrows, a click on
 * one asks the PlayerController to switch to the vent it leads to, and EndOperate hides and shuts
 * everything again.
 */
#include "match/world/Vent.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/PointerTarget.h"
#include "match/player/PlayerController.h"

namespace {

constexpr Color kHighLight{0.3f, 0, 0};

} // namespace

void VentArrow::Start() {
    Object().GetOrAdd<PointerTarget>()->onClick.Add(this, &VentArrow::OnArrowClick);
}

void VentArrow::OnArrowClick() {
    if (outPutVent) PlayerController::Instance->SwitchVent(outPutVent);
}

void Vent::Start() {
    // The arrows are built inactive, so a plain search would miss them.
    outVents = Object().GetAllInChildren<VentArrow>(engine::Search::IncludeInactive);
    curEnable = true;
    MsgFacade::Register(this);
}

void Vent::HandMsg(MsgType msg, const Payload&) {
    if (msg == MsgType::PlayerDie) SetEnable(false);
}

void Vent::SetEdgeLight(bool edge) {
    SetShadowed(!edge);
    BaseTrigger::SetEdgeLight(edge);
}

void Vent::SetHighLight(bool highLight) {
    SetShadowed(!highLight);
    // Black stands for no highlight here, while the shadow goes the opposite way to the light.
    SetHighLightColor(highLight ? kHighLight : Color::Black);
}

void Vent::StartOperate() {
    BaseTrigger::StartOperate();
    SetAllFlagState(true);
}

void Vent::EndOperate() {
    BaseTrigger::EndOperate();
    SetAllFlagState(false);
}

void Vent::SetAllFlagState(bool state) {
    for (const auto& arrow : outVents) arrow->Object().SetActive(state);
    // The arrows work without a lid, which is set from outside and may be null.
    if (lid) lid->SetBool("Open", state);
}
