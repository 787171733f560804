/*
 * Counts sent lines and turns the third into a timed lock, which Advance has to be called
 * regularly to run down and lift.
 */
#include "social/chat/WorldSendLimit.h"

namespace {

constexpr int kLinesToLock = 3;
constexpr float kWindowSeconds = 10;
constexpr float kLockSeconds = 15;

} // namespace

void WorldSendLimit::CountLine() {
    if (++chatNumberOfTimes < kLinesToLock) return;
    isChatLocked = true;
    chatMuteCountDown = kLockSeconds;
}

void WorldSendLimit::Advance(float seconds, bool onWorldTab) {
    if (isChatLocked && chatMuteCountDown > 0) {
        chatMuteCountDown -= seconds;
    } else if (isChatLocked) {
        // Reached on the call after the countdown has run out; the count restarts along with it.
        isChatLocked = false;
        chatNumberOfTimes = 0;
    }

    if (!onWorldTab) chatNumberOfTimes = 0;
    if (chatNumberOfTimes == 0) return;
    chatCountDown += seconds;
    if (chatCountDown <= kWindowSeconds) return;
    chatCountDown = 0;
    chatNumberOfTimes = 0;
}
