/*
 * Runs the chute in three stages: the lever enables the wind button, holding that button builds up
 * wind time, and then the rubbish falls by itself. Update drives the last two stages frame by
 * frame, with isCleaning marking the change from one to the other.
 */
#include "tasks/spaceship/Task_GarbageChute.h"

#include "core/kit/Palette.h"
#include "core/language/LanguageConfig.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tasks/pieces/HoldLever.h"

using namespace engine;

namespace {

constexpr float kWindSeconds = 0.5f;
constexpr float kFallSeconds = 1;
constexpr float kFallPerFrame = 20; ///< After a second of falling.

} // namespace

void Task_GarbageChute::OnInit() {
    speed = aSpeed = 0;
    isCleaning = false;
    lever->Reset();
    wind->SetActive(false);
    Trash->SetLocalPosition({});
    ShowLock();
}

void Task_GarbageChute::OnTouchOnOffDown() {
    lever->Press();
}

void Task_GarbageChute::OnTouchOnOffUp() {
    lever->Release();
}

void Task_GarbageChute::OnTouchBtnDown() {
    if (!lever->IsLocked()) return;
    // Starting from zero on each press means that the half second must come from one unbroken
    // hold.
    windTime = 0;
    wind->SetActive(true);
}

void Task_GarbageChute::ShowLock() {
    // The senses are opposite: a lever locked in place means an unlocked chute.
    const bool unlocked = lever->IsLocked();
    EngineDesc->SetText(LanguageConfig::GetText(unlocked ? "已解锁" : "已锁定"));
    EngineDesc->SetColor(unlocked ? Palette::Leaf : Palette::Coral);
    LightIcon->SetLocalScale({unlocked ? -1 : 1, 1});
    windBtn->SetInteractable(unlocked);
}

void Task_GarbageChute::Update() {
    // From here on, letting go of the button no longer matters.
    if (isCleaning) return Fall();
    // The wind object's active state doubles as the record that the button is held.
    if (!wind->IsActive()) return;
    windTime += Time::Delta();
    isCleaning = windTime >= kWindSeconds;
    if (isCleaning) Audio::Play("task/rattle");
}

void Task_GarbageChute::Fall() {
    // The fall is over, so OnComplete is not called again on later frames.
    if (aSpeed >= kFallSeconds) return;
    aSpeed += Time::Delta();
    speed += kFallPerFrame * aSpeed;
    Trash->SetLocalPosition({0, -speed});
    if (aSpeed >= kFallSeconds) OnComplete(true);
}
