/*
 * Checks that a routine waiting on a callback or on a thread job resumes at the right time, and
 * that a failing job does not hold it forever.
 */
#include "core/dev/TestBehaviours.h"
#include "core/threading/UserTypeWait.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

using namespace Engine::Base::Async;
using UserTypeWaitTest = RuntimeTest;

namespace {

Routine WaitForJob(VoidFuncVoid job) {
    // A missing callback must not block the routine, or the job below would never start.
    co_await WaitForLambada(nullptr);
    co_await WaitForThreadJob(std::move(job));
}

} // namespace

TEST_F(UserTypeWaitTest, ACallbackIsAskedOnceAFrameUntilItAnswersFalse) {
    const LogCapture log;
    Spawn<Dev::NewBehaviourScript2>();
    Step(50);
    EXPECT_EQ(log.Lines().size(), 1u);
    // The second line may come only here, in frame 51, when the callback has ended the wait.
    Step();
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(UserTypeWaitTest, AJobThatThrowsIsLoggedAndEndsTheWait) {
    const LogCapture log;
    const auto routine = Spawn<Component>()->StartRoutine(WaitForJob([] { throw std::runtime_error("broken"); }));
    while (!routine.IsFinished()) Step();
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("broken")));
}
