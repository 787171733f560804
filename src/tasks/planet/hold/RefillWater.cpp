/*
 * Raises timer, the jug's level, while the button is held, redraws everything from it through
 * ShowLevel, and finishes when the button is let go with the jug full.
 */
#include "tasks/planet/hold/RefillWater.h"

#include "core/kit/Node.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// An empty jug takes 1 / 0.5 = 2 seconds.
constexpr float kJugsPerSecond = 0.5f;

} // namespace

void RefillWater::OnInit() {
    timer = 0;
    SetRefilling(false);
}

void RefillWater::SetRefilling(bool refilling) {
    isRefill = refilling;
    ShowLevel();
}

void RefillWater::TakeJug() {
    if (timer >= 1) Finish();
}

void RefillWater::Update() {
    if (!isRefill || timer >= 1) return;
    timer += Time::Delta() * kJugsPerSecond;
    ShowLevel();
    if (timer >= 1) Audio::Play("task/beep");
}

void RefillWater::ShowLevel() {
    waterFillUp->SetFill(timer);
    waterFillDown->SetFill(1 - timer);
    stream->SetActive(isRefill && timer < 1);
    fullLamp->SetActive(timer >= 1);
}

void RefillWaterBtn::Awake() {
    const auto pointer = Node(Object()).Pointer();
    pointer->onDown.Add(this, [this] { SetHeld(true); });
    pointer->onExit.Add(this, [this] { SetHeld(false); });
    pointer->onUp.Add(this, &RefillWaterBtn::OnPointerUp);
}

void RefillWaterBtn::SetHeld(bool held) {
    image->SetSprite(held ? blue : red);
    refillWater->SetRefilling(held);
}

void RefillWaterBtn::OnPointerUp() {
    // Sliding off has already cleared isRefill, so a release after that stops here and cannot take
    // the jug, even a full one.
    if (!refillWater->isRefill) return;
    SetHeld(false);
    refillWater->TakeJug();
}
