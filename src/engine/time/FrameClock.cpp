/*
 * Advances game time and real time once per frame and pays out the game time in fixed steps.
 * BeginFrame must come first; NextFixedStep is then called until it answers false. Time reads and
 * sets the current runtime's clock.
 */
#include "engine/time/FrameClock.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// After a stall the game slows down rather than spend the next frame catching up.
constexpr double kLongestFrame = 1.0 / 3;

FrameClock& Current() {
    return Runtime::Current().Frames();
}

} // namespace

void FrameClock::BeginFrame() {
    // After a stall of 1 second at scale 1, realDelta is 1 but now gains only a third.
    const double elapsed = source.Seconds() - origin - realNow;
    const double scaled = std::min(elapsed, kLongestFrame) * scale;
    realDelta = static_cast<float>(elapsed);
    delta = static_cast<float>(scaled);
    realNow += elapsed;
    now += scaled;
    fixedBacklog += scaled;
    ++frame;
}

bool FrameClock::NextFixedStep() {
    inFixedStep = fixedBacklog >= Time::kFixedStep;
    // What is less than a step stays for the next frame.
    if (inFixedStep) fixedBacklog -= Time::kFixedStep;
    return inFixedStep;
}

float Time::Delta() {
    return Current().inFixedStep ? kFixedStep : Current().delta;
}

float Time::RealDelta() {
    return Current().realDelta;
}

double Time::Now() {
    return Current().now;
}

double Time::RealNow() {
    return Current().realNow;
}

int64_t Time::FrameCount() {
    return Current().frame;
}

float Time::Scale() {
    return Current().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which stops game time.
    Current().scale = std::max(scale, 0.0f);
}

int64_t Time::UnixMillis() {
    return Current().source.UnixMillis();
}

int64_t Time::UnixNanos() {
    return Current().source.UnixNanos();
}

} // namespace engine
