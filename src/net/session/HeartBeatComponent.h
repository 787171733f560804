#pragma once

#include "core/Prelude.h"
#include "engine/scene/FirstValues.h"
#include "net/session/HeartBeatTimers.h"

/// The gate's heartbeat, alive while the client is logged in. It raises `NetDisconnect` when one fails or stays
/// unanswered.
class HeartBeatComponent final : public Component {
public:
    /// The last round trip, in seconds.
    static inline float Ping = 0;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, Ping};

private:
    void Update() override;
    Routine Beat();
    static void ReportLoss();

    HeartBeatTimers timers_;
};
