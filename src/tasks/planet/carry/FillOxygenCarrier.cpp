/*
 * Runs canisters one after another through a dock, a timed fill and a tap that sends them off.
 * Each canister reports its tap to the station's CountCanister. With a target of 2, the first
 * report builds another canister and the second finishes the task.
 */
#include "tasks/planet/carry/FillOxygenCarrier.h"

#include "core/kit/Node.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

constexpr float kDockWithin = 15;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFillSeconds = 2;
constexpr float kFullEnough = 0.98f;

} // namespace

void FillOxygenCarrier::OnSetup() {
    Instantiate(BuildCanister, canistersParent);
}

void FillOxygenCarrier::CountCanister() {
    if (--finishTarget == 0) return TheMissionComplete();
    Audio::Play("task/step");
    Instantiate(BuildCanister, canistersParent);
}

void FillOxygenCarrier::TheMissionComplete() {
    Log::Info("装氧气任务完毕！");
    Finish();
}

void MoveOxygenCarrier::Awake() {
    SlottedPiece::Awake();
    // Set after the base Awake, which would overwrite it with a share of the starting distance.
    distance = kDockWithin;
    Node(Object()).Pointer()->onClick.Add(this, &MoveOxygenCarrier::OnClick);
}

void MoveOxygenCarrier::OnEnable() {
    if (CanMove()) Tween::MoveLocal(Object(), station->startPos->LocalPosition(), kSlideSeconds);
}

void MoveOxygenCarrier::OnPlaced() {
    hiss->Play();
    Tween::Fill(bar, 1, kFillSeconds).Ease(Ease::Linear).OnComplete({this, &MoveOxygenCarrier::OnFull});
}

void MoveOxygenCarrier::OnFull() {
    hiss->Stop();
    hiss->PlayOneShot("task/beep");
    // A tap already counts at 0.98, before the tween ends, and then the cue must stay hidden.
    tapCue->SetActive(!counted_);
}

void MoveOxygenCarrier::OnClick() {
    // A tap that comes too early returns before counted_ is touched, so a later one can still
    // count, once.
    if (bar->Fill() < kFullEnough || std::exchange(counted_, true)) return;
    tapCue->SetActive(false);
    Tween::MoveLocal(Object(), station->endPos->LocalPosition(), kSlideSeconds);
    station->CountCanister();
}
