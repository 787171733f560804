#pragma once

#include "core/Prelude.h"

/// Estimates the match server's clock, in seconds, so that shared countdowns end together on every device.
/// It stands in the match scene.
class TimeManager : public Component {
public:
    static inline Ref<TimeManager> ins;

    /// Takes a sample of the server's clock. Outside a match it is dropped.
    static void SetServerTime(float time);
    /// Moves in steps of `span`. It is 0 outside a match and until the first sample, and stands until the second.
    static float GetServerTime();

    void SetTargetTime(float target);
    void UpdateTime();

    float span = 0.2f;

private:
    struct Sample {
        double clientTime = 0;
        float serverTime = 0;
    };

    void Start() override;

    float curTime_ = 0;
    Sample first_;
    Sample latest_;
    /// Server seconds for each local second, averaged since the first sample.
    double speed_ = 0;
};
