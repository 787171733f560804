/*
 * Checks that a port answers with its fallback until operations are plugged in, and again after a
 * restart.
 */
#include "core/ports/Port.h"
#include "support/RuntimeTest.h"

namespace {

struct Operations {
    int (*count)();
};

/// A port as the lower ranks declare one.
class Counter : public Port<Operations> {
public:
    // Until something is plugged in the pointer is null, so it is tested before the call.
    static int Count() { return Plugged().count ? Plugged().count() : -1; }
};

using PortTest = RuntimeTest;

TEST_F(PortTest, DoesNothingUntilPluggedInAndForgetsWhatWasPluggedWhenTheRuntimeEnds) {
    EXPECT_EQ(Counter::Count(), -1);
    Counter::PlugIn({.count = [] { return 7; }});
    EXPECT_EQ(Counter::Count(), 7);

    Restart();
    EXPECT_EQ(Counter::Count(), -1);
}

} // namespace
