#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Tessel::Util {

/// A base for components that count whole seconds down to 0, or up past a minute.
class UtilCountDown : public Component {
public:
    virtual Routine CountDownIEnumerator();
    virtual Routine CountIEnumerator();
    virtual void OnCountDownStart();
    /// Stops what `OnCountDownStart` started.
    virtual void OnCountDownStop();

    /// May be changed while a count runs.
    int Second = 0;

protected:
    virtual void OnCountDownEnter() {}
    /// After each second counted.
    virtual void OnCountDownStay() {}
    /// When a count reaches its limit, not when it is stopped.
    virtual void OnCountDownExit() {}

private:
    Routine Count(int step, bool (*isOver)(int second));

    std::vector<RoutineHandle> countDowns_;
};

} // namespace Tessel::Util
