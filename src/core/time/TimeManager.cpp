#include "core/time/TimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

void TimeManager::SetServerTime(float time) {
    if (ins) ins->SetTargetTime(time);
}

float TimeManager::GetServerTime() {
    return ins ? ins->curTime_ : 0;
}

void TimeManager::Start() {
    constexpr float kFirstUpdateDelay = 1;
    ins = this;
    curTime_ = 0;
    Every(kFirstUpdateDelay, span, &TimeManager::UpdateTime);
}

void TimeManager::SetTargetTime(float target) {
    latest_ = {engine::Time::RealNow(), target};
    if (first_.clientTime <= 0) first_ = latest_;

    // Samples that a stalled connection held up arrive in a burst. Early in a match, when little time lies between
    // the first sample and the burst, the average would make the server seem to race, and every countdown with it.
    // No server's clock runs ten times as fast as the device's, so that is as fast as the estimate may run.
    constexpr double kFastest = 10;
    const double elapsed = latest_.clientTime - first_.clientTime;
    if (elapsed > 0) speed_ = std::min(std::abs(target - first_.serverTime) / elapsed, kFastest);
}

void TimeManager::UpdateTime() {
    curTime_ = static_cast<float>(latest_.serverTime + (engine::Time::RealNow() - latest_.clientTime) * speed_);
}
