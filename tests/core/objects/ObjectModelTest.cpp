/*
 * Exercises object creation by name, disposal, event dispatch, timers and the async queue. Most
 * checks go through a listener whose hooks append short marks to one string, so a single
 * comparison proves both which calls arrived and in what order. Dispatchers, timers and queued
 * functions move on only when a test steps the runtime or updates them by hand, which makes the
 * expected sequences exact.
 */
#include <future>

#include "core/objects/AsyncQueue.h"
#include "core/objects/AutoReleasePool.h"
#include "core/objects/EventDispatcher.h"
#include "core/objects/EventSystem.h"
#include "core/objects/Events.h"
#include "core/objects/SingletonGAObject.h"
#include "core/objects/Timer.h"
#include "core/objects/TimerQueue.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

using testing::Contains, testing::ElementsAre, testing::HasSubstr;
using ObjectModelTest = RuntimeTest;

namespace {

// A named event leaves its bare name and a numeric one its number behind a hash, so "17" and 17
// stay apart in `heard`.
struct Listener : SingletonGAObject<Listener> {
    void OnEvent(std::string_view type, const Payload&) override { Hear(std::string(type)); }
    void OnEvent(int type, const Payload&) override { Hear("#" + std::to_string(type)); }
    void Update() override { Hear("u"); }
    void OnDispose() override { Hear("x"); }
    bool Init() override { return Hear("i"), true; }

    void Hear(const std::string& what) {
        heard += what;
        // `next` is emptied before it is called, so it runs once even if the call leads back into
        // Hear. The mark is already written by then, so the listener's own entry comes before
        // whatever the callback causes.
        if (next) std::exchange(next, nullptr)();
    }

    std::string heard;
    VoidFuncVoid next;
};

} // namespace

TEST_F(ObjectModelTest, OnlyListedSubclassesAreMadeByName) {
    const LogCapture log;
    EXPECT_TRUE(GAObject::Create<TimerBase>("Timer"));
    // The name is known here but the object is no TimerMS. This mismatch gives an empty result
    // without logging; the two expected lines belong to "GAObject" and "Nothing".
    EXPECT_FALSE(GAObject::Create<TimerMS>("Timer"));
    EXPECT_FALSE(GAObject::Create("GAObject"));
    EXPECT_FALSE(GAObject::Create("Nothing"));
    EXPECT_TRUE(Util::Create("Counter").Is<std::shared_ptr<Counter>>());
    EXPECT_THAT(log.Lines(), ElementsAre("class GAObject not the subclass of GAObject", "UnKnown type:Nothing"));
}

TEST_F(ObjectModelTest, TheMemoryReportListsWhatIsNotYetDisposed) {
    // Three lines of the report are not entries and are taken off. The subtraction is unsigned, so
    // a shorter report would give a huge number and fail the comparison.
    const auto reported = [](bool subClass) {
        const LogCapture log;
        GAObject::PrintMemoryTrack<TimerBase>(subClass);
        return log.Lines().size() - 3;
    };
    const auto timer = GAObject::New<Timer>();
    // The returned handle is dropped at once, yet the object still counts as the single exact
    // TimerBase: the report follows disposal.
    GAObject::New<TimerBase>();
    GAObject::New<GAObject>();
    const auto listener = Listener::ins();
    EXPECT_EQ(reported(false), 1u);
    EXPECT_EQ(reported(true), 3u);
    timer->Dispose();
    EXPECT_EQ(reported(true), 2u);

    listener->LazyDispose();
    // Asking twice must still give one OnDispose. The listener turns invalid at once, but the hook
    // waits until the pool is cleared, hence "i" before Clear and "ix" after it.
    listener->LazyDispose();
    EXPECT_TRUE(listener->IsInValid());
    EXPECT_EQ(listener->heard, "i");
    AutoReleasePool::ins()->Clear();
    EXPECT_EQ(listener->heard, "ix");
}

// Listeners are kept apart by name or number and by lasting or once, so each post may reach only
// its own kind.
TEST_F(ObjectModelTest, TheFourKindsOfListenerNeverReachEachOther) {
    const auto hub = EventDispatcher::Create("hub");
    const auto always = GAObject::New<Listener>();
    const auto once = GAObject::New<Listener>();
    hub->AddEventListener(always, "17");
    // A repeated registration counts twice and a removal takes away one copy. Round one hears "17"
    // twice and then "#999"; after the removals round two hears "17" once, giving "1717#99917".
    hub->AddEventListener(always, "17");
    hub->AddEventListener(always, 999);
    hub->AddEventListenerOnce(once, "17");
    hub->AddEventListenerOnce(once, 17);
    for (int round = 0; round < 2; ++round) {
        hub->PostEvent("17");
        // Nobody listens lastingly to the number 17, so this post must stay unheard, although
        // `always` has the name "17" and `once` has the number.
        hub->PostEvent(17);
        hub->PostEvent(999);
        hub->PostEventOnce("17");
        hub->PostEventOnce(17);
        hub->RemoveEventListener(always, "17");
        hub->RemoveEventListener(always, 999);
    }
    EXPECT_EQ(always->heard, "1717#99917");
    EXPECT_EQ(once->heard, "17#17");
    // 999 was accepted above, while 1000 and -1 are refused, which marks out the range of numeric
    // ids.
    EXPECT_THROW(hub->AddEventListener(always, 1000), std::out_of_range);
    EXPECT_THROW(hub->PostEvent(-1), std::out_of_range);
}

TEST_F(ObjectModelTest, ANamedPostReachesNewcomersAndAGuardedOneRefusesThem) {
    const auto hub = EventDispatcher::Create("hub");
    const auto first = GAObject::New<Listener>();
    const auto late = GAObject::New<Listener>();
    hub->AddEventListener(first, "n");
    // The newcomer is added while the post is under way and still hears that same post.
    first->next = [&] { hub->AddEventListener(late, "n"); };
    hub->PostEvent("n");

    hub->AddEventListenerOnce(first, 1);
    // Adding during a guarded post makes the post throw, but the addition itself holds and `first`
    // is not used up. The second post therefore reaches both, which gives `first` its second "#1"
    // and `late` its only one.
    first->next = [&] { hub->AddEventListenerOnce(late, 1); };
    EXPECT_THROW(hub->PostEventOnce(1), std::logic_error);
    hub->PostEventOnce(1);
    EXPECT_EQ(first->heard, "n#1#1");
    EXPECT_EQ(late->heard, "n#1");
}

TEST_F(ObjectModelTest, TheEventSystemRunsOneFunctionAFrameAndAnnouncesItsEnd) {
    const auto system = Spawn<Logic::EventSystem>();
    const auto listener = GAObject::New<Listener>();
    // This function and the timer after it are queued before the dispatcher is destroyed. Neither
    // may run on the dispatcher that takes its place.
    EventDispatcher::ins()->AddFuncToMainThread([&] { listener->Hear("forgotten"); });
    TimerQueue::ins()->AddTimer(0, [&] { listener->Hear("forgotten"); });
    EventDispatcher::DestroyInstance();

    system->AddEvent_Update(listener);
    system->AddEvent_Update(listener);
    EventDispatcher::ins()->AddEventListener(listener, Events::ID_EXIT);
    // Functions run ahead of the updates, one each frame. Frame one spends its turn on the
    // throwing function and then updates, "u"; frame two runs the next function and updates, "fu".
    // The double AddEvent_Update still gives one "u" a frame, and destroying the system adds the
    // exit event, "#17".
    EventDispatcher::ins()->AddFuncToMainThread([] { throw std::runtime_error("dropped"); });
    EventDispatcher::ins()->AddFuncToMainThread([&] { listener->Hear("f"); });
    Step(2);
    system->Object().DestroyNow();
    EXPECT_EQ(listener->heard, "ufu#17");
}

TEST_F(ObjectModelTest, SecondsTimersFireOneTickLateAndStepTimersOnTime) {
    Spawn<Logic::EventSystem>();
    int tick = 0;
    std::vector<int> bySeconds, bySteps, addedLater;
    const auto timers = TimerQueue::ins();
    // A count of zero means that the timer never fires.
    timers->AddTimer(0, [] { FAIL(); }, 0);
    // 3.5 frames have first passed at tick 4 and the callback follows one tick later, at 5. The
    // second and last round is measured from there and ends at 10.
    timers->AddTimer(3.5 * kFrame, [&] { bySeconds.push_back(tick); }, 2);
    // The outer timer fires on tick 1. What it adds is not run in the same pass but on tick 2.
    timers->AddTimer(0, [&] { timers->AddTimer(0, [&] { addedLater.push_back(tick); }); });
    // The count of -1 keeps this one repeating for the whole loop, at every 40th round.
    timers->AddTimerMS(1, [&] { bySteps.push_back(tick); }, -1);
    for (tick = 1; tick <= 120; ++tick) {
        Step();
        timers->TickMS();
    }
    EXPECT_THAT(bySeconds, ElementsAre(5, 10));
    EXPECT_THAT(bySteps, ElementsAre(40, 80, 120));
    EXPECT_THAT(addedLater, ElementsAre(2));
}

TEST_F(ObjectModelTest, TheAsyncQueueOutlivesMissingCallbacksAndFailingTasks) {
    const LogCapture log;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> results;
    std::promise<std::thread::id> lastCallbackThread;
    const auto collect = [&](const Payload& result) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        // A failed task hands its callback an empty result, which is recorded here as -1.
        results.push_back(result.Or(-1));
    };

    const auto queue = AsyncQueue::Create();
    // A missing callback must not take up a turn on the main thread: the first Update below
    // already delivers the result of the failed task.
    queue->Enqueue([] { return 1; }, nullptr);
    queue->Enqueue([]() -> Payload { throw std::runtime_error("broken"); }, collect);
    queue->Enqueue([] { return 3; }, collect);
    queue->Enqueue([] { return 4; }, [&](const Payload&) { lastCallbackThread.set_value(std::this_thread::get_id()); },
                   false);
    // Waiting for the last task means the earlier ones have run and handed over their callbacks.
    // The last callback was asked to stay off the main thread, so it arrives without any Update;
    // otherwise this wait would never end.
    EXPECT_NE(lastCallbackThread.get_future().get(), mainThread);

    EventDispatcher::ins()->Update();
    EXPECT_THAT(results, ElementsAre(-1));
    // One Update delivers one callback, so the second result needs a second call.
    EventDispatcher::ins()->Update();
    EXPECT_THAT(results, ElementsAre(-1, 3));
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("broken")));
}
