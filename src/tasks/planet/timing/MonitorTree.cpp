/*
 * Scatters the sliders at the start, then judges each move against its target until all of them
 * are right at once. CheckValue does both the marking and the sound for one slider and hands over
 * to AllValueCorrect, which locks the sliders and finishes once. Releasing the pointer stops the
 * sound.
 */
#include "tasks/planet/timing/MonitorTree.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"

using namespace engine;

namespace {

constexpr float kTolerance = 0.02f;
constexpr float kLowestPitch = 0.5f;
constexpr std::array kSounds{"task/pour", "task/scan", "task/static", "task/spray"};

} // namespace

void MonitorTree::CheckValue(int index, const Slider& slider) {
    const float value = slider.Value(), target = targetsValue.at(index);
    // Both ends are excluded: for a target of 0.85 the value must lie between 0.83 and 0.87.
    isOk[index] = value > target - kTolerance && value < target + kTolerance;
    targetImage.at(index)->SetColor(isOk[index] ? Palette::Leaf : Color::White);
    blossoms.at(index)->SetActive(isOk[index]);
    if (isOk[index]) AllValueCorrect();

    audioSource->SetClip(kSounds.at(index));
    audioSource->SetPitch(kLowestPitch + value);
    if (!audioSource->IsPlaying()) audioSource->Play();
}

void MonitorTree::AllValueCorrect() {
    if (isFinished || std::ranges::count(isOk, false) > 0) return;
    Log::Info("观察树木的任务完成了！");
    for (const auto& slider : sliders) slider->SetInteractable(false);
    isFinished = true;
    Finish();
}

void MonitorTree::Start() {
    for (int index = 0; index < Count(sliders); ++index) {
        sliders[index]->SetValueSilently(Random().Value());
        CheckValue(index, *sliders[index]);
    }
    // CheckValue starts the sound as a side effect, though no one has dragged anything yet.
    audioSource->Stop();
}

void MonitorTree::Update() {
    if (Input::WasPointerReleased()) audioSource->Stop();
}
