#pragma once

#include <string_view>

#include "core/Prelude.h"

/// Small flourishes that answer a player's move.
namespace Effects {

/// Swells the object for a moment.
void Pulse(SceneObject& object);
/// Shows the object with a bounce.
void PopIn(SceneObject& object);
/// Scatters a few copies of a small picture from the object's place; they fade by themselves.
void Burst(const SceneObject& from, std::string_view sprite = "tasks/common/sparkle", int count = 6);

} // namespace Effects
