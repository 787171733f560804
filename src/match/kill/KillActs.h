#pragma once

#include <array>

#include "engine/base/Math.h"

inline constexpr float kKillActSeconds = 3.5f;
/// Where the victim stands on the stage, in layout units.
inline constexpr engine::Vec2 kVictimMark{130, 0};

struct KillProp {
    bool shown = false;
    engine::Vec2 at{};
    float angle = 0;
    engine::Vec2 scale{1, 1};
};

/// One moment of a kill cut-scene.
struct KillPose {
    KillProp killer, victim, weapon, rigging, burst, body, ghost;
    float feathers = 0; ///< How far they have flown, from 0 to 1.
    bool sooty = false;
    engine::Vec2 shake{};
};

struct KillAct {
    const char* name;
    const char* weapon; ///< Sprites.
    const char* burst;
    KillPose (*pose)(float seconds);
};

const std::array<KillAct, 3>& KillActs();
