#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr double kNanosPerSecond = 1e9;
constexpr int64_t kNanosPerMilli = 1'000'000;

template <class StdClock>
int64_t NanosNow() {
    return std::chrono::nanoseconds(StdClock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : startNanos_(NanosNow<std::chrono::steady_clock>()) {}

double SystemClock::Seconds() const {
    return (NanosNow<std::chrono::steady_clock>() - startNanos_) / kNanosPerSecond;
}

int64_t SystemClock::UnixNanos() const {
    return NanosNow<std::chrono::system_clock>();
}

double ManualClock::Seconds() const {
    return nanos_ / kNanosPerSecond;
}

int64_t ManualClock::UnixNanos() const {
    return startMillis_ * kNanosPerMilli + nanos_;
}

void ManualClock::Advance(double seconds) {
    nanos_ += std::llround(seconds * kNanosPerSecond);
}

} // namespace engine
