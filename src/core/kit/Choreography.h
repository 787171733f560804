#pragma once

#include <functional>

#include "core/kit/Node.h"
#include "engine/tween/Ease.h"

/// Movement as a function of time. It starts over whenever its object is shown, so a screen need not reset it.
namespace Motion {

/// How far `t` has come on the way from `from` to `to`: 0 before, 1 after.
float Span(float t, float from, float to, engine::Ease ease = engine::Ease::Linear);
/// A sine, with a period of 1.
float Wave(float turns);
/// Up to 1 and down again, as `t` goes from 0 to 1.
float Arch(float t);

using Pose = std::function<void(SceneObject&, float seconds)>;

// An object takes one of these.
void Plays(const Node& node, float seconds, Pose pose);
void Repeats(const Node& node, float period, Pose pose);
void PopsIn(const Node& node, float delay);

} // namespace Motion
