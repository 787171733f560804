#pragma once

/// When a connection owes a heartbeat, and when an unanswered one means that the connection is lost.
struct HeartBeatTimers {
    static constexpr float HeartBeatInterval = 3;
    static constexpr float kPatienceSeconds = 5;

    /// Each frame asks this, sends a heartbeat if so, and then asks `IsOverdue`.
    bool IsDue(float delta) {
        const bool due = !HeartBeatLock && HeartBeatTimer >= HeartBeatInterval;
        HeartBeatTimer = due ? 0 : HeartBeatTimer + delta;
        return due;
    }

    /// True once for each stretch of silence.
    bool IsOverdue(float delta) {
        checkHeartBeatTimer = HeartBeatLock ? checkHeartBeatTimer + delta : 0;
        if (checkHeartBeatTimer <= kPatienceSeconds) return false;
        checkHeartBeatTimer = 0;
        return true;
    }

    float HeartBeatTimer = 0;      ///< Since the last one was sent.
    float checkHeartBeatTimer = 0; ///< How long the pending one has waited.
    bool HeartBeatLock = false;    ///< One is pending.
};
