/*
 * Counts `curStep` up while the keys are pressed in order, and colours the keys below it. A wrong
 * key sets the count back to 1 but leaves the layout alone, which only Reset changes.
 */
#include "tasks/planet/sequence/UnlockManifolds.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace {

constexpr float kFlashAlpha = 0.3f;
constexpr float kFlashSeconds = 0.2f;

} // namespace

void UnlockManifolds::Reset(std::shared_ptr<MissionCell>) {
    curStep = 1;
    // Moves the keys only among their siblings. `buttons` keeps its order, on which ShowProgress
    // relies to number them.
    for (const auto& key : buttons) key->Object().SetSiblingIndex(Random().Range(0, kKeys - 1));
}

void UnlockManifolds::OnClick(int num) {
    if (num != curStep) return InputError();
    Audio::Play("task/beep");
    ++curStep;
    ShowProgress();
    if (curStep > kKeys) Finish();
}

void UnlockManifolds::InputError() {
    Audio::Play("task/failure");
    curStep = 1;
    // The count is back at 1 already, but the colours change only at the peak of the flash.
    // ShowProgress reads `curStep` at that moment, so a 1 pressed in the meantime stays coloured.
    Tween::Sequence(this)
        .Then(Tween::Fade(waringImg, kFlashAlpha, kFlashSeconds))
        .Call({this, &UnlockManifolds::ShowProgress})
        .Then(Tween::Fade(waringImg, 0, kFlashSeconds));
}

void UnlockManifolds::ShowProgress() {
    for (int num = 1; const auto& key : buttons) key->SetColor(num++ < curStep ? Palette::Leaf : Color::White);
}
