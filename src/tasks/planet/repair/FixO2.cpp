/*
 * Draws a random five-digit code for the note, gathers the typed digits into one number, and
 * finishes when CheckRight finds the two equal.
 */
#include "tasks/planet/repair/FixO2.h"

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr int kLowestCode = 10000;
constexpr int kCodeLimit = 99999;
constexpr float kRefusalSeconds = 0.9f;

} // namespace

void FixO2::Reset(std::shared_ptr<MissionCell>) {
    code = Random().Range(kLowestCode, kCodeLimit);
    dodayCodeTxt->SetText(std::to_string(code));
    ResetCode();
}

void FixO2::OnClickNum(int num) {
    Audio::Play("task/beep");
    // After 12, pressing 3 gives 123; 64 bits keep the product from overflowing before the cast.
    SetInput(static_cast<int32_t>(int64_t{inputCode} * 10 + num)); // Too many digits wrap round.
}

void FixO2::CheckRight() {
    if (inputCode == code) return Finish();
    Audio::Play("task/failure");
    txt->SetText("Bad");
    // A second wrong try restarts the delay: tries at 0 and 0.5 seconds clear the display at 1.4,
    // not 0.9.
    CancelCall(&FixO2::ResetCode);
    After(kRefusalSeconds, &FixO2::ResetCode);
}

void FixO2::OnClick(SceneObject& go) {
    if (go.Name() == "BTN_YES") CheckRight();
    if (go.Name() == "BTN_NO") ResetCode();
}

void FixO2::SetInput(int32_t input) {
    inputCode = input;
    txt->SetText(std::to_string(inputCode));
}
