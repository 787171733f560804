/*
 * Finds the animators of the tagged cameras once, on waking, and then switches them all together
 * as the camera messages arrive.
 */
#include "match/world/SurvCameraAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "match/controller/GameController.h"

void SurvCameraAnimator::Awake() {
    MsgFacade::Register(this);
    for (const auto& camera : engine::Scenes::FindAllWithTag(kCameraTag))
        survAnimator.push_back(camera->Get<Animator>());
}

void SurvCameraAnimator::HandMsg(MsgType msg, const Payload&) {
    if (msg != MsgType::CameraOn && msg != MsgType::CameraOff) return;
    // While NO_WIFI is set, even CameraOn turns the lamps off.
    const bool on = msg == MsgType::CameraOn && !GameController::Instance->NO_WIFI;
    for (const auto& animator : survAnimator) animator->SetBool("on", on);
}
