/*
 * Draws a target and a reading near it, then lets two buttons move the reading. Both end in
 * `CheckAndUpdateTempUI`, which refreshes the numbers and compares them. `isHot` picks the picture
 * and the range, so it must be set before `InitTemperature`.
 */
#include "tasks/planet/adjust/AdjustTemperature.h"

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr int kHottest = 350;
constexpr int kColdest = -100;
/// Targets lie within this of `kHottest`, or of freezing.
constexpr int kTargetSpan = 50;
constexpr int kStartWithin = 20;

} // namespace

void AdjustTemperature::InitTemperature() {
    background->SetSprite(isHot ? hotPanel : coldPanel);
    // Hot targets are drawn from 300 to 350, cold ones from -50 to 0.
    const int ceiling = isHot ? kHottest : 0;
    targetTemp = Random().Range(ceiling - kTargetSpan, ceiling);
    currentTemp = Random().Range(targetTemp - kStartWithin, targetTemp + kStartWithin);
    ShowTemperatures();
}

void AdjustTemperature::CheckAndUpdateTempUI() {
    ShowTemperatures();
    if (currentTemp != targetTemp) return;
    Log::Info("任务完成");
    Finish();
    isHot = false;
    InitTemperature();
}

void AdjustTemperature::AddTemperature() {
    // The reading may start above this cap, say at 360 for a target of 345, and then has to be
    // lowered; no target lies above the cap.
    if (currentTemp < kHottest) ++currentTemp;
    CheckAndUpdateTempUI();
}

void AdjustTemperature::ReduceTemperature() {
    if (currentTemp > kColdest) --currentTemp;
    CheckAndUpdateTempUI();
}

void AdjustTemperature::Start() {
    InitTemperature();
    CheckAndUpdateTempUI();
}

void AdjustTemperature::ShowTemperatures() {
    currentTempText->SetText(std::to_string(currentTemp));
    targetTempText->SetText(std::to_string(targetTemp));
}
