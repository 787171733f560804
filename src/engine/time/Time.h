#pragma once

#include <cstdint>

/// The running game's time, in seconds. Scaled time follows `SetScale`; real time does not.
namespace engine::Time {

inline constexpr float kFixedStep = 0.02f;
/// A delay is over this much early, so that rounding 0.1 to a float does not cost a whole frame.
inline constexpr double kTolerance = 1e-6;

/// The scaled length of this frame; `kFixedStep` inside `FixedUpdate`.
float Delta();
float RealDelta();
/// At the start of this frame, counted from the start of the game.
double Now();
double RealNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The device's wall clock.
int64_t UnixMillis();
int64_t UnixNanos();

} // namespace engine::Time
