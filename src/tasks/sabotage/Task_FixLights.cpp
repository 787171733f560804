/*
 * Runs a switch puzzle in which a signed count per circuit decides whether its lamp is lit. OnInit
 * draws the counts, a flip moves one of them a step, and ShowLamp redraws it. The task completes
 * when all counts are 0 at once.
 */
#include "tasks/sabotage/Task_FixLights.h"

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Checked.h"
#include "engine/widgets/Image.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr int kMostRoundTrips = 4;

} // namespace

void Task_FixLights::OnSetup() {
    lightStatus.resize(lightLEDs.size());
    ONOFFStatus.resize(ImgONOFFs.size());
}

void Task_FixLights::OnInit() {
    for (int id = 0; id < Count(lightStatus); ++id) {
        // Range leaves out its upper bound, so this gives 0, -2, -4, -6 or -8.
        lightStatus[id] = -2 * Random().Range(0, kMostRoundTrips + 1);
        ShowLamp(id);
    }
}

void Task_FixLights::OnPointerSwitch(int id) {
    const bool on = ONOFFStatus.at(id) = !ONOFFStatus.at(id);
    ImgONOFFs[id]->SetSprite(on ? "tasks/fuses/switch_1" : "tasks/fuses/switch_0");
    Audio::Play(on ? "task/switch_on" : "task/switch_off");

    // From -2, two flips reach 0; a third gives 1 and darkens the lamp, a fourth lights it again.
    lightStatus.at(id) += lightStatus[id] < 1 ? 1 : -1;
    ShowLamp(id);
    if (lightStatus[id] == 0) Effects::Burst(lightLEDs[id]->Object());
    if (std::ranges::all_of(lightStatus, [](int count) { return count == 0; })) OnComplete(true);
}

void Task_FixLights::ShowLamp(int id) {
    lightLEDs[id]->SetSprite(lightStatus[id] == 0 ? "tasks/fuses/bulb_lit" : "tasks/fuses/bulb_dark");
    // A count of -8 shows an empty charge, -2 shows 0.75 and 0 a full one.
    charges[id]->SetFill(1 - static_cast<float>(std::abs(lightStatus[id])) / (2 * kMostRoundTrips));
}
