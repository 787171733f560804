/*
 * Wraps a pose, written as a function of seconds, in a clip for the node's `Animator`, and
 * supplies curves to write poses with.
 */
#include "core/kit/Choreography.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"

using namespace engine;

namespace Motion {
namespace {

void Animate(const Node& node, float seconds, bool loop, Pose pose) {
    // The clip counts in progress: 0.5 of a 3 second clip reaches the pose as 1.5.
    const auto byProgress = [=](SceneObject& object, float progress) { pose(object, progress * seconds); };
    node.Add<Animator>(AnimationClip{.seconds = seconds, .loop = loop, .pose = byProgress});
}

} // namespace

float Span(float t, float from, float to, Ease ease) {
    return Eased(ease, Clamp01((t - from) / (to - from)));
}

float Wave(float turns) {
    return std::sin(turns * 2 * std::numbers::pi_v<float>);
}

float Arch(float t) {
    // Half a turn of the sine, so 0.5 becomes a quarter turn, the peak.
    return Wave(t / 2);
}

void Plays(const Node& node, float seconds, Pose pose) {
    Animate(node, seconds, false, std::move(pose));
}

void Repeats(const Node& node, float period, Pose pose) {
    Animate(node, period, true, std::move(pose));
}

void PopsIn(const Node& node, float delay) {
    constexpr float kPopTime = 0.25f;
    const float end = delay + kPopTime;
    // The delay is part of the clip, which holds the object at scale 0 until it has passed.
    Plays(node, end, [=](SceneObject& object, float t) { object.SetLocalScale(Span(t, delay, end, Ease::OutBack)); });
}

} // namespace Motion
