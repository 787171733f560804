/*
 * Runs one-second counting routines that share the field Second and report through the virtual
 * hooks. Both directions go through Count, which differs only in step and end test.
 */
#include "core/time/UtilCountDown.h"

namespace Tessel::Util {

Routine UtilCountDown::CountDownIEnumerator() {
    return Count(-1, [](int second) { return second <= 0; });
}

Routine UtilCountDown::CountIEnumerator() {
    constexpr int kLimit = 60;
    return Count(1, [](int second) { return second > kLimit; });
}

void UtilCountDown::OnCountDownStart() {
    // Drops the handles of finished counts, so that repeated starts do not pile them up.
    std::erase_if(countDowns_, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    countDowns_.push_back(StartRoutine(CountDownIEnumerator()));
}

void UtilCountDown::OnCountDownStop() {
    for (const RoutineHandle& routine : countDowns_) routine.Stop();
    countDowns_.clear();
}

Routine UtilCountDown::Count(int step, bool (*isOver)(int second)) {
    OnCountDownEnter();
    // Tested before the first wait: from 3, the stay hook sees 2, 1 and 0, while from 0 the exit
    // hook follows the enter hook at once.
    while (!isOver(Second)) {
        co_await engine::Seconds(1);
        Second += step;
        OnCountDownStay();
    }
    OnCountDownExit();
}

} // namespace Tessel::Util
