/*
 * Runs three panels on one shared rule: Sign marks a field and tells the caller when the last mark
 * is set. Two of them complete at that moment; the daily report merely unlocks its button, and the
 * click on that completes it.
 */
#include "tasks/spaceship/ChecklistPanels.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr float kPitchStep = 0.06f;
constexpr float kSigningSeconds = 0.45f;

} // namespace

void ChecklistPanel::OnInit() {
    signTimes = 0;
    for (const auto& sign : signs) sign->SetActive(false);
}

bool ChecklistPanel::Sign(int id) {
    // The mark's own active state records that a field is signed, so a second tap neither counts
    // nor sounds.
    if (signs.at(id)->IsActive()) return false;
    Effects::PopIn(*signs[id]);
    // signTimes is still the count before this mark: the first sounds at pitch 1, the eighth at
    // 1.42.
    Audio::Play("task/pop", 1, 1 + kPitchStep * static_cast<float>(signTimes));
    return ++signTimes == signs.size();
}

void Task_MedicalReport::OnInit() {
    ChecklistPanel::OnInit();
    signature->SetFill(0);
}

void Task_MedicalReport::OnPointerClick(int id) {
    if (!Sign(id)) return;
    Tween::Fill(signature, 1, kSigningSeconds);
    OnComplete(true);
}

void Task_ReactorStatusCheck::OnPointerClick(int id) {
    if (Sign(id)) OnComplete(true);
}

void Task_SubmitDailyReport::OnInit() {
    ChecklistPanel::OnInit();
    submitBtn->SetInteractable(false);
}

void Task_SubmitDailyReport::OnPointerDown(int id) {
    if (!Sign(id)) return;
    submitBtn->SetInteractable(true);
    Effects::Pulse(submitBtn->Object());
}
