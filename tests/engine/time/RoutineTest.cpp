/*
 * Runs coroutines and timers that belong to a component, and reads from the component's trace what
 * ran and in which order. Starting a routine runs it at once up to its first wait, so letters
 * appear before any Step.
 */
#include "engine/time/Time.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

struct Worker : Component {
    // The letter is taken by value so that the coroutine keeps its own copy; a reference to the
    // argument would dangle after the first wait.
    Routine Count(std::string letter) {
        for (;;) {
            trace += letter;
            co_await NextFrame();
        }
    }
    Task<int> Twice(Future<int> number) { co_return 2 * co_await number; }
    Routine Ask(Future<int> number) {
        try {
            trace += std::to_string(co_await Twice(number));
        } catch (const std::runtime_error& error) {
            trace += error.what();
        }
    }
    Routine Sleep() {
        co_await RealSeconds(0.1f);
        trace += "real";
        co_await Seconds(0.1f);
        trace += "scaled";
    }
    void Tick() { trace += "t"; }
    void FixedUpdate() override { fixedTime += Time::Delta(); }

    std::string trace;
    float fixedTime = 0;
};

using Routines = RuntimeTest;

TEST_F(Routines, RunInStartOrderAndCanBeStoppedAndResumed) {
    const auto worker = Spawn<Worker>();
    const RoutineHandle a = worker->StartRoutine(worker->Count("a"));
    worker->StartRoutine(worker->Count("b"));
    Step();
    a.Stop();
    Step();
    a.Resume();
    // That is ab on starting, ab in the first step, b while a is stopped, and a inside Resume
    // itself.
    EXPECT_EQ(worker->trace, "ababba");
}

TEST_F(Routines, EndOnDeactivationWhileTimersGoOn) {
    const auto worker = Spawn<Worker>();
    worker->StartRoutine(worker->Count("a"));
    worker->Every(0.1f, 0.1f, &Worker::Tick);
    worker->Object().SetActive(false);
    RunFor(0.3);
    worker->Object().SetActive(true);
    worker->CancelCall(&Worker::Tick);
    RunFor(0.3);
    // Three ticks came while the object was inactive. The routine wrote nothing more, as switching
    // the object on again does not revive it.
    EXPECT_EQ(worker->trace, "attt");
}

TEST_F(Routines, ResumeInsideTheAnswerButNeverForADestroyedOwner) {
    const auto worker = Spawn<Worker>(), gone = Spawn<Worker>();
    const Promise<int> answered, refused;
    gone->StartRoutine(gone->Ask(answered.GetFuture()));
    // Fails the test if it runs; the Step below gives it its chance.
    gone->After(0, [] { ADD_FAILURE(); });
    worker->StartRoutine(worker->Ask(answered.GetFuture()));
    worker->StartRoutine(worker->Ask(refused.GetFuture()));
    gone->Object().DestroyNow();
    Step();

    answered.Resolve(21);
    refused.Reject(std::make_exception_ptr(std::runtime_error(" no")));
    // No Step comes after the answers, so both routines must have gone on inside Resolve and
    // Reject. The error passes through Twice before Ask catches it.
    EXPECT_EQ(worker->trace, "42 no");
}

TEST_F(Routines, ScaledWaitsAndFixedStepsStandStillAtScaleZero) {
    const auto worker = Spawn<Worker>();
    worker->StartRoutine(worker->Sleep());
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(worker->trace, "real");
    EXPECT_EQ(worker->fixedTime, 0);

    Time::SetScale(1);
    RunFor(0.1);
    EXPECT_EQ(worker->trace, "realscaled");
    EXPECT_FLOAT_EQ(worker->fixedTime, 0.1f);
}

} // namespace
} // namespace engine
