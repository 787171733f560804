/*
 * Plays a looping gesture from one clock: `Update` advances `age_`, wraps it to one cycle and has
 * `Pose` draw that moment. A cycle is a fade-in, the press, a fade-out and a pause. Once a press
 * is seen, the pose stays at 0, where the hand is transparent, until `OnEnable` starts afresh.
 */
#include "tasks/pieces/GestureCue.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPauseSeconds = 0.35f;
constexpr float kPressedScale = 0.85f;

} // namespace

void GestureCue::OnEnable() {
    age_ = 0;
    understood_ = false;
    Pose(0);
}

void GestureCue::Update() {
    // `age_` is still 0 in the first update, so a press in that frame does not dismiss the cue.
    understood_ = understood_ || (age_ > 0 && Input::WasPointerPressed());
    age_ += Time::Delta();
    Pose(understood_ ? 0 : std::fmod(age_, pressSeconds + 2 * kFadeSeconds + kPauseSeconds));
}

Vec2 GestureCue::PointAt(float progress) const {
    // `smoothstep` clamps, so the hand waits at the first point during the fade-in and at the last
    // during the fade-out. `path` must not be empty.
    const float along = glm::smoothstep(0.0f, 1.0f, progress) * static_cast<float>(path.size() - 1);
    const auto leg = static_cast<size_t>(along);
    return Lerp(path.at(leg), path.at(std::min(leg + 1, path.size() - 1)), glm::fract(along));
}

void GestureCue::Pose(float seconds) {
    const float sincePress = seconds - kFadeSeconds;
    const bool pressed = sincePress >= 0 && sincePress < pressSeconds;
    Object().SetLocalPosition(PointAt(sincePress / pressSeconds));
    hand->SetAlpha(Clamp01(std::min(seconds, pressSeconds + kFadeSeconds - sincePress) / kFadeSeconds));
    hand->Object().SetLocalScale(pressed ? kPressedScale : 1);
    ripple->SetAlpha(pressed ? 0.8f : 0);
    ripple->Object().SetLocalScale(0.5f + 0.5f * Clamp01(sincePress / kFadeSeconds));
}
