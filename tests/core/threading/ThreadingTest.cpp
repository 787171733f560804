/*
 * Checks the main thread dispatcher, the thread-safe queue, the spin lock and the shared pools.
 * Work is posted or pooled from several threads, while posted tasks run only as the test thread
 * steps frames. The dispatcher must be spawned before anything is posted, since tasks posted
 * without one are lost.
 */
#include <thread>

#include "core/pools/MemoryPool.h"
#include "core/pools/ObjectPool.h"
#include "core/threading/MainThread.h"
#include "core/threading/SpinLock.h"
#include "core/threading/ThreadSafeQueue.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

using testing::Each, testing::ElementsAre, testing::HasSubstr;
using ThreadingTest = RuntimeTest;

namespace {

// Returns only when all threads have finished, since each jthread joins as the vector is
// destroyed.
void OnThreads(int count, const std::function<void(int)>& work) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) threads.emplace_back(work, i);
}

} // namespace

TEST_F(ThreadingTest, PostedTasksRunNextFrameInOrderAndTheirErrorsAreDropped) {
    std::string ran;
    MainThread::Post([&] { ran += "lost"; });
    const auto first = Spawn<MainThread>();
    Spawn<MainThread>();
    EXPECT_EQ(MainThread::ins, first);

    MainThread::Post([&] {
        ran += "a";
        // Posted while the queue is being run, this waits for the next frame, so "c" comes after
        // "1" and not after "b".
        MainThread::Post([&] { ran += "c"; });
        throw std::runtime_error("dropped");
    });
    MainThread::Post([&] { ran += "b"; });
    first->PostPerFrameTask([&] { ran += "1"; });
    // The null task uses up the second frame's turn. That frame adds only "c", and "2" follows in
    // the third.
    first->PostPerFrameTask(nullptr);
    first->PostPerFrameTask([&] { ran += "2"; });
    for (const char* expected : {"ab1", "ab1c", "ab1c2"}) {
        Step();
        EXPECT_EQ(ran, expected);
    }

    // Tasks still waiting die with their dispatcher; the next one does not inherit them.
    MainThread::Post([&] { ran += "lost"; });
    first->Object().DestroyNow();
    Spawn<MainThread>();
    Step();
    EXPECT_EQ(ran, "ab1c2");
}

TEST_F(ThreadingTest, EachPostersTasksArriveInItsOrderWhileFramesRun) {
    constexpr int kTasks = 500;
    Spawn<MainThread>();
    std::array<int, 3> next{};
    std::atomic<bool> posted = false;
    // The posters get a thread of their own so that this one can step frames while they post.
    const std::jthread posters([&] {
        OnThreads(3, [&](int poster) {
            // Order is promised within one poster only, so each has its own counter. The counters
            // need no lock because the tasks all run on the stepping thread.
            for (int i = 0; i < kTasks; ++i) MainThread::Post([&, poster, i] { EXPECT_EQ(next[poster]++, i); });
        });
        posted = true;
    });
    while (!posted) Step();
    // The last tasks may have been posted after the final frame of the loop, so one more is
    // needed.
    Step();
    EXPECT_THAT(next, Each(kTasks));
}

TEST_F(ThreadingTest, AnEmptyValueIsAnElementAndAnEmptyQueueGivesOne) {
    ThreadSafeQueueBase queue;
    // An empty queue and a stored empty value give the same answer; only Count or Empty can tell
    // them apart.
    EXPECT_TRUE(queue.Dequeue().IsEmpty());
    queue.Enqueue({});
    queue.Enqueue(2);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_TRUE(queue.Dequeue().IsEmpty());
    EXPECT_EQ(queue.Dequeue().As<int>(), 2);
    EXPECT_TRUE(queue.Empty());
}

TEST_F(ThreadingTest, TheHeartbeatStampsOnlyOnceItsIntervalHasPassed) {
    const auto dispatcher = Spawn<MainThread>();
    RunFor(5);
    dispatcher->StartHeartBeat(60);
    const float start = dispatcher->LastHeartBeat();
    EXPECT_NEAR(start, 5, kFrame);
    // Starting stamped at about 5, and 59.9 is still short of the interval of 60.
    RunFor(59.9);
    EXPECT_EQ(dispatcher->LastHeartBeat(), start);
    dispatcher->StopHeartBeat();
    // The interval runs out in here, but a stopped heartbeat must not stamp. After resuming, the
    // first frame does so at once.
    RunFor(5);
    EXPECT_EQ(dispatcher->LastHeartBeat(), start);
    dispatcher->ResumeHeartBeat();
    Step();
    EXPECT_NEAR(dispatcher->LastHeartBeat(), engine::Time::Now(), 1e-3);
}

TEST_F(ThreadingTest, ASpinLockSurvivesMisuse) {
    const LogCapture log;
    SpinLock lock;
    lock.Lock();
    // Locking again from the owning thread is logged instead of blocking, and is not counted: one
    // Release frees the lock.
    lock.Lock();
    // Another thread cannot release it; the try is logged and the owner stays.
    OnThreads(1, [&](int) { lock.Release(); });
    EXPECT_NE(lock.Owner(), SpinLock::kNobody);
    lock.Release();
    EXPECT_EQ(lock.Owner(), SpinLock::kNobody);
    // Dispose frees the lock and the destructor follows at once. It must not release a second
    // time, which would log a third line.
    SpinLockGuard(lock).Dispose();
    EXPECT_EQ(lock.Owner(), SpinLock::kNobody);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("has own this lock"), HasSubstr("has not own this lock")));
}

TEST_F(ThreadingTest, SharedPoolsNeverHandOneThingToTwoThreads) {
    struct Item : Base::ObjectRecycleableBase<Item> {
        int user = 0;
    };
    OnThreads(4, [](int user) {
        for (int i = 0; i < 500; ++i) {
            auto item = Base::ObjectPoolThreadSafe<Item>::Alloc();
            auto bytes = Base::MemoryPool::Alloc(40);
            // Both things get this thread's number. If another thread held either of them, it
            // could overwrite the number during the yield and the two would differ.
            bytes[0] = item->user = user;
            std::this_thread::yield();
            EXPECT_EQ(item->user, bytes[0]);
            Base::ObjectPoolThreadSafe<Item>::Recycle(item);
            Base::MemoryPool::Recycle(bytes);
        }
    });
    // At most four items are in use at once, one for each thread, so the pool never needs to keep
    // more.
    EXPECT_LE(Base::ObjectPoolThreadSafe<Item>::Reserve(), 4);
}
