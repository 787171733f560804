/*
 * Fills a vessel by frame time while the button is held, the can on the first step and the tank on
 * the second. A full vessel stops the flow, moves curStep to 1 and, after a short pause, finishes
 * the step. OnDisable picks the view for the next opening from curStep.
 */
#include "tasks/planet/hold/EngineFuel.h"

#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "tasks/framework/EventData.h"

using namespace engine;

namespace {

enum Vessel { kCan, kTank, kPouredCan };

constexpr float kSettleSeconds = 0.1f;
constexpr Color kDimmed{0.45f, 0.45f, 0.5f};

} // namespace

void EngineFuel::OnSetup() {
    const auto relay = button->Object().Add<EventData>();
    relay->onClickDown = {this, &EngineFuel::OnPointerDown};
    relay->onClickUp = {this, &EngineFuel::OnPointerUp};
    SetPumping(false);
}

void EngineFuel::Update() {
    if (!coolDown) return;
    const float flow = Time::Delta() / waitTime;
    const bool pouring = curStep == 1;
    Image& vessel = *capacitys[pouring ? kTank : kCan];
    vessel.SetFill(vessel.Fill() + flow);
    // The can empties as the tank fills: a tank at 0.25 leaves 0.75 in the can.
    if (pouring) capacitys[kPouredCan]->SetFill(1 - vessel.Fill());
    if (vessel.Fill() < 1) return;

    SetPumping(false);
    curStep = 1;
    settling_ = true;
    // pouring is captured by value, because curStep is already 1 when the callback runs and could
    // not tell which step ended.
    After(kSettleSeconds, [this, pouring] {
        settling_ = false;
        pouring ? FinishPouring() : Finish();
    });
}

void EngineFuel::OnPointerDown() {
    if (!settling_) SetPumping(true);
}

void EngineFuel::OnDisable() {
    SetPumping(false);
    pumpView->SetActive(curStep == 0);
    engineView->SetActive(curStep == 1);
}

void EngineFuel::SetPumping(bool pumping) {
    coolDown = pumping;
    light[0]->SetColor(pumping ? kDimmed : Color::White);
    light[1]->SetColor(pumping ? Color::White : kDimmed);
    button->SetSprite(pumping ? "tasks/planet/controls/push_down" : "tasks/planet/controls/push_up");
    stream->SetActive(pumping);
}

void EngineFuel::FinishPouring() {
    Finish();
    capacitys[kTank]->SetFill(0);
    capacitys[kPouredCan]->SetFill(1);
}
