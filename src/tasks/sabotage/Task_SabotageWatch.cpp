/*
 * Collects typed digits and compares them with a random code as soon as there are four, while a
 * lamp blinks on a timer that OnInit starts and OnDisable cancels.
 */
#include "tasks/sabotage/Task_SabotageWatch.h"

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Label.h"

namespace {

constexpr size_t kCodeLength = 4;
constexpr int kLowestCode = 1000;
constexpr int kCodeLimit = 9999;
constexpr float kBlinkDelay = 1;
constexpr float kBlinkPeriod = 1.5f;

} // namespace

void Task_SabotageWatch::OnInit() {
    tempStr.clear();
    showNumTxt->SetText("");
    // The upper bound is left out: codes run from 1000 to 9998, so they have four digits.
    targetNumTxt->SetText(std::to_string(engine::Random().Range(kLowestCode, kCodeLimit)));
    Every(kBlinkDelay, kBlinkPeriod, &Task_SabotageWatch::LightOnOff);
}

void Task_SabotageWatch::OnClickNum(int num) {
    engine::Audio::Play("task/beep", 1, 0.9f + 0.04f * static_cast<float>(num));
    tempStr += std::to_string(num);
    showNumTxt->SetText(tempStr);
    if (tempStr.size() >= kCodeLength) OnComplete(tempStr == targetNumTxt->Text());
}

void Task_SabotageWatch::LightOnOff() {
    // isOn holds the state for the coming tick, so the first tick lights the lamp.
    lightObj->SetActive(isOn);
    isOn = !isOn;
}
