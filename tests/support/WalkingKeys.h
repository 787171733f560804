#pragma once

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"

/// Closer than this along an axis, that axis's keys are let go.
inline constexpr float kKeyDeadZone = 0.06f;

/// Holds the keys that walk in that direction and lets go of the others, all in one frame, or a diagonal would start
/// crooked. Zero lets go of all.
inline void HoldWalkingKeys(engine::Vec2 direction) {
    using engine::Key;
    const std::pair<Key, float> pulls[] = {
        {Key::D, direction.x}, {Key::A, -direction.x}, {Key::W, direction.y}, {Key::S, -direction.y}};
    for (const auto& [key, pull] : pulls) {
        const bool down = pull > kKeyDeadZone;
        if (down == engine::Input::IsKeyDown(key)) continue;
        engine::Runtime::Current().Inputs().Push(
            {.kind = down ? engine::InputEvent::Kind::KeyDown : engine::InputEvent::Kind::KeyUp, .key = key});
    }
}
