/*
 * Counts down in Update while the button is blocked, then gives it the state last asked for.
 */
#include "ui/widgets/UIButton.h"

#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace {

constexpr int kFramesBetweenRewrites = 10;

} // namespace

void UIButton::StartTimer(float seconds) {
    timer = seconds;
    coolDown = false;
    btn->SetInteractable(false);
    coolDownTxt->Object().SetActive(true);
}

void UIButton::SetInteractable(bool state) {
    curInteractable = state;
    // Enabling during a count is only stored; EndCount applies it.
    if (!state || coolDown) btn->SetInteractable(state);
}

void UIButton::Update() {
    if (coolDown) return;
    timer -= engine::Time::Delta();
    if (timer <= 0) EndCount();
    // Rewrites the text every eleventh frame; the cast cuts 2.9 to 2.
    if (skip-- > 0) return;
    skip = kFramesBetweenRewrites;
    coolDownTxt->SetText(std::to_string(static_cast<int>(timer)));
}

void UIButton::EndCount() {
    coolDown = true;
    btn->SetInteractable(curInteractable);
    coolDownTxt->Object().SetActive(false);
}
