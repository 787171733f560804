/*
 * Shrinks a warning with each tap, and counts `finishTarget` down as warnings vanish until the
 * last one finishes the task.
 */
#include "tasks/planet/timing/FixRocket.h"

#include "core/kit/Palette.h"
#include "core/language/LanguageConfig.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr float kShrinkPerTap = 0.8f;
constexpr float kGoneBelow = 0.35f;

} // namespace

void FixRocket::ReduceScale(int index) {
    SceneObject& warning = *warningBtns.at(index);
    warning.SetLocalScale(warning.LocalScale() * kShrinkPerTap);
    // From a scale of 1, four taps leave about 0.41 and the fifth about 0.33, which is gone.
    if (warning.LocalScale().x >= kGoneBelow) return Audio::Play("task/clank");

    Audio::Play("task/pop");
    Effects::Burst(warning);
    warning.SetActive(false);
    // The count goes down inside this log call, so the task could not finish without this line.
    Log::Info("FixRocket：{}", --finishTarget);
    if (finishTarget > 0) return;

    prompt->SetColor(Palette::Leaf);
    prompt->SetText(LanguageConfig::GetText("良好"));
    Finish();
}

void FixRocket::Start() {
    prompt->SetText(LanguageConfig::GetText("错误"));
}
