/*
 * Moves a reading up or down by one degree at a time while an arrow is held, and completes only if
 * it equals the target at the moment of confirming. Update does the stepping from the direction
 * that the pointer handlers set.
 */
#include "tasks/spaceship/Task_TempMeter.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

using namespace engine;

namespace {

constexpr float kFirstStepSeconds = 0.5f;
constexpr float kStepSeconds = 0.1f;

std::string Fahrenheit(int degrees) {
    return std::to_string(degrees) + "*F";
}

} // namespace

void Task_TempMeter::OnInit() {
    rightV = Random().Range(110, 150);
    // This range includes the target's, so the reading may start out correct.
    currentV = Random().Range(50, 190);
    direction_ = 0;
    targetTemp->SetText(Fahrenheit(rightV));
    ShowReading();
}

void Task_TempMeter::OnPointerClick() {
    if (currentV == rightV) OnComplete(true);
}

void Task_TempMeter::Update() {
    if (direction_ == 0) return;
    times += Time::Delta();
    // The first step waits for more than 0.5 seconds of holding. After that the flag stays set,
    // and steps follow whenever more than 0.1 seconds have built up.
    isStartPress = isStartPress || times > kFirstStepSeconds;
    if (!isStartPress || times <= kStepSeconds) return;

    times = 0;
    currentV += direction_;
    ShowReading();
    Audio::Play(currentV == rightV ? "task/beep" : "ui/tick");
}

void Task_TempMeter::ShowReading() {
    tempDisplay->SetText(Fahrenheit(currentV));
    tempDisplay->SetColor(currentV == rightV ? Palette::Leaf : currentV < rightV ? Palette::Sky : Palette::Coral);
    tempPrecent->SetValue(static_cast<float>(currentV));
}
