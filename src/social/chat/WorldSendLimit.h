#pragma once

/// The third line sent to the world within ten seconds locks that channel for fifteen. The others are not limited.
class WorldSendLimit {
public:
    void CountLine();
    /// Looking at another channel forgets the lines counted, but lifts no lock.
    void Advance(float seconds, bool onWorldTab);

    bool IsLocked() const { return isChatLocked; }
    int SecondsLeft() const { return static_cast<int>(chatMuteCountDown); }

private:
    int chatNumberOfTimes = 0;
    float chatCountDown = 0;
    float chatMuteCountDown = 0;
    bool isChatLocked = false;
};
