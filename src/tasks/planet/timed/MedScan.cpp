/*
 * Runs the scan on separate clocks. Update adds up frame time in `num`, moves the slider and
 * finishes the task, while the coroutines ShowText and Timer only feed the display. OnEnable
 * clears the state and starts both, so each opening begins the scan anew.
 */
#include "tasks/planet/timed/MedScan.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "tasks/pieces/Fittings.h"

using namespace engine;

namespace {

constexpr std::string_view str_Top = "SP:Human        HT:3'6\"         WT:92lb     H:Health ...";
constexpr int kScanSeconds = 10;
constexpr float kSecondsPerLetter = 0.15f;

// The typing is heard in bursts, by a clock that gains ten frames' time with each letter.
constexpr float kSoundClockRate = 10;
constexpr float kBurstEnds = 1.5f;
constexpr float kPauseEnds = 2.68f;

} // namespace

Routine MedScan::ShowText(int strLength) {
    float soundClock = 0;
    for (int typed = 1; typed <= strLength; ++typed) {
        // At 60 frames a second each letter adds about 0.17, so the sound plays for some eight
        // letters and then rests for about as many before the clock starts over.
        soundClock += Time::Delta() * kSoundClockRate;
        if (soundClock >= kPauseEnds) soundClock = 0;
        soundClock < kBurstEnds ? audioSource->Play() : audioSource->Stop();
        co_await Seconds(kSecondsPerLetter);
        text_Top->SetText(str_Top.substr(0, typed));
    }
}

Routine MedScan::Timer() {
    for (int left = kScanSeconds; left >= 0; --left) {
        text_Bot2->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    // Counting from 10 to 0 takes eleven waits, so this comes about a second after Update has
    // reached the end. It cuts off any typing still going on.
    StopRoutines();
}

void MedScan::OnEnable() {
    isEnd = false;
    num = 0;
    text_Top->SetText("");
    _slider->SetValue(0);
    patient->material = LocalPlumage();
    StartRoutine(ShowText(static_cast<int>(str_Top.size())));
    StartRoutine(Timer());
}

void MedScan::Update() {
    // `isEnd` keeps Finish from being called again on later frames, and a panel that is closing
    // makes no more progress.
    if (isEnd || IsClosing()) return;
    num += Time::Delta() / kScanSeconds;
    _slider->SetValue(num);
    isEnd = num >= 1;
    if (isEnd) Finish();
}
