/*
 * Plays a sequence and checks its repetition by a chain of delayed calls. Show and Hide take turns
 * until the first `curStep` digits of `record2` have been lit, and only then does Hide unlock the
 * keys for OnClick. A complete entry raises `curStep` and starts the chain again, while a wrong
 * key goes through InputError and Recover to the same stage. Rewind locks the keys and clears both
 * counters before each replay.
 */
#include "tasks/planet/sequence/OpenReactor.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr float kBeatSeconds = 0.5f;
constexpr float kErrorSeconds = 0.3f;

} // namespace

void OpenReactor::OnSetup() {
    // No key has this digit, so the first draw is always kept. Later draws must differ from the
    // one before: Hide calls Show without a pause, so a repeated digit would look like one long
    // flash.
    int previous = kKeys;
    for (int& digit : record2) {
        do digit = Random().Range(0, kKeys);
        while (digit == previous);
        previous = digit;
    }
}

void OpenReactor::OnClick(int num) {
    if (num != record2.at(entered_)) return InputError();
    PlayTone(num);
    if (++entered_ < curStep) return;

    Rewind();
    // The second half of `LightImg` holds the lamps for entered stages: finishing stage 3 lights
    // index 5 + 3 - 1 = 7.
    SceneObject& rod = *LightImg.at(kStages + curStep - 1);
    rod.SetActive(true);
    // Compares the old value and then raises it. After stage 5 `curStep` is 6, which tells
    // OnEnable that there is nothing left to play.
    if (curStep++ == kStages) return Finish();
    Effects::PopIn(rod);
    After(kBeatSeconds, &OpenReactor::Show);
}

void OpenReactor::Show() {
    LightImg.at(curStep - 1)->SetActive(true);
    const int digit = record2.at(shown_);
    numImg.at(digit)->SetActive(true);
    PlayTone(digit);
    After(kBeatSeconds, &OpenReactor::Hide);
}

void OpenReactor::Hide() {
    numImg.at(record2.at(shown_))->SetActive(false);
    if (++shown_ < curStep) return Show();
    SetKeysLive(true);
}

void OpenReactor::InputError() {
    Audio::Play("task/failure");
    Rewind();
    Tint(Palette::Coral);
    After(kErrorSeconds, &OpenReactor::Recover);
}

void OpenReactor::Recover() {
    Tint(Color::White);
    Show();
}

void OpenReactor::OnEnable() {
    Rewind();
    Tint(Color::White);
    if (curStep <= kStages) After(kBeatSeconds, &OpenReactor::Show);
}

void OpenReactor::OnDisable() {
    // A call left pending would run while the panel is closed, or alongside the new chain that
    // OnEnable starts.
    for (const auto step : {&OpenReactor::Show, &OpenReactor::Hide, &OpenReactor::Recover}) CancelCall(step);
}

void OpenReactor::Rewind() {
    shown_ = entered_ = 0;
    SetKeysLive(false);
    for (const auto& lit : numImg) lit->SetActive(false);
}

void OpenReactor::SetKeysLive(bool live) {
    for (const auto& key : btnImg) key->SetInteractable(live);
}

void OpenReactor::Tint(Color color) {
    redBg->SetColor(color);
    for (const auto& key : btnImg) key->Object().Get<Image>()->SetColor(color);
}

void OpenReactor::PlayTone(int digit) {
    const auto speaker = redBg->Object().Get<AudioSource>();
    // Key 4 plays at pitch 1, key 0 at about 0.63 and key 8 at about 1.59.
    speaker->SetPitch(std::exp2(static_cast<float>(digit - kKeys / 2) / 6)); // Whole tones.
    speaker->Play();
}
