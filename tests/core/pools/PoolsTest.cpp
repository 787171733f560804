/*
 * Checks the byte, object and scene object pools and the LRU list by taking things, giving them
 * back and taking again. Identity, leftover contents and the marks left by hooks show whether
 * something was reused, refused or destroyed. The pools are shared static state, so what one step
 * returns decides what the next request gets.
 */
#include "core/pools/LRU.h"
#include "core/pools/MemoryPool.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/SceneObjectPool.h"
#include "core/pools/SceneObjectRecycleable.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

using namespace Base;
using testing::ElementsAre;
using PoolsTest = RuntimeTest;

namespace {

// The marks belong to the object and nothing clears them on reuse, so they tell its whole history:
// "cdcd" is two rounds of use.
struct Pooled : ObjectRecycleableBase<Pooled> {
    void ctor() override { hooks += "c"; }
    void dtor() override { hooks += "d"; }
    std::string hooks;
};

struct Part : SceneObjectRecycleable {
    void OnAlloc() override { hooks += "a"; }
    void OnRecycle() override { hooks += "r"; }
    // Static, so that the marks can still be read once the object that carried the part is
    // destroyed.
    static inline std::string hooks;
};

Ref<SceneObject> BuildBullet() {
    const auto bullet = SceneObject::Create("Bullet");
    bullet->Add<SceneObjectRecycleableRoot>();
    bullet->Add<Part>();
    return bullet;
}

// Taking the handle by value keeps the caller's own handle out of Recycle's reach, so a test can
// still ask whether the object lives.
void RecycleThroughAnotherHandle(Ref<SceneObject> object) {
    SceneObjectPool::Recycle(object);
}

} // namespace

TEST_F(PoolsTest, ByteRequestsAreRoundedToTheirClassOrRefused) {
    // The pairs sit on both sides of each border: 17 goes up to 32, 513 to 576 and 2049 to 2304,
    // so the steps widen with the size. 102401 gets its exact length, while -5, 0 and 3145729 get
    // an empty array.
    const std::pair<int, size_t> kSizes[] = {{-5, 0},      {0, 0},           {1, 16},          {16, 16},
                                             {17, 32},     {512, 512},       {513, 576},       {2048, 2048},
                                             {2049, 2304}, {102400, 102400}, {102401, 102401}, {3145729, 0}};
    for (const auto& [request, size] : kSizes) EXPECT_EQ(MemoryPool::Alloc(request).size(), size) << request;
}

TEST_F(PoolsTest, RecycledBytesComeBackUnclearedUnlessTooShortOrCleared) {
    // An accepted array is taken out of the caller's variable, so an empty variable means that the
    // pool has it. Ten bytes are too few and stay with the caller.
    const auto recycle = [](size_t size) {
        MemoryPool::Bytes bytes(size, 7);
        MemoryPool::Recycle(bytes);
        return bytes.empty();
    };
    EXPECT_FALSE(recycle(10));
    for (const size_t size : {20, 32, 2048, 2304, 102401}) EXPECT_TRUE(recycle(size));
    MemoryPool::Clear();
    // Clear lets go of the 2304 array but keeps those of 32 and 2048. The sevens are still in
    // them, so callers must not expect zeroed memory.
    EXPECT_EQ(MemoryPool::Alloc(30), MemoryPool::Bytes(32, 7));
    EXPECT_EQ(MemoryPool::Alloc(2048)[0], 7);
    EXPECT_EQ(MemoryPool::Alloc(2304)[0], 0);

    // More arrays are returned than the queue holds. Taking them out without giving them back then
    // counts the kept ones, until a fresh array starting with zero ends the loop.
    for (int i = 0; i < 600; ++i) recycle(64);
    int kept = 0;
    while (MemoryPool::Alloc(64)[0] == 7) ++kept;
    EXPECT_EQ(kept, MemoryPool::MaxQueueSize);
}

TEST_F(PoolsTest, AnObjectIsResetOnceForEachReturnEvenWhenThePoolIsFull) {
    std::vector<std::shared_ptr<Pooled>> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(Pooled::Alloc());
    for (const auto& object : objects) {
        object->Dispose();
        // The second return goes through a copy, since Recycle empties the handle it is given. The
        // object has been returned already, so its dtor hook must not run again.
        auto again = object;
        ObjectPool<Pooled>::Recycle(again);
        EXPECT_EQ(again, nullptr);
        EXPECT_EQ(object->hooks, "cd");
    }
    // 200 objects came back and 128 are kept, yet the loop above saw "cd" on each one, also on
    // those that found the pool full.
    EXPECT_EQ(ObjectPool<Pooled>::Reserve(), 128);

    // The first object returned is the first handed out again.
    EXPECT_EQ(Pooled::Alloc(), objects[0]);
    objects[0]->Dispose();
    EXPECT_EQ(objects[0]->hooks, "cdcd");
}

TEST_F(PoolsTest, TheLeastRecentlyUsedKeyGoesFirst) {
    const LogCapture log;
    LRU<int>::AutoTest();
    EXPECT_THAT(log.Lines(), ElementsAre("10", "2", "1"));

    LRU<std::string> lru;
    // Using "a" again moves it to the front, giving a, c, b. Deleting "c" leaves a, b, and
    // deleting an absent key changes nothing.
    for (const char* key : {"a", "b", "c", "a"}) lru.Use(key);
    lru.Delete("c");
    lru.Delete("absent");
    EXPECT_THAT(lru.Keys(), ElementsAre("a", "b"));
    // DeleteTail answers how many keys are left: 1, then 0, and 0 again on an empty list.
    for (const int size : {1, 0, 0}) EXPECT_EQ(lru.DeleteTail(), size);
}

TEST_F(PoolsTest, ASceneObjectIsReusedInactiveAndItsHooksAlternate) {
    const LogCapture log;
    const auto bullet = SceneObjectPool::Alloc(BuildBullet);
    RecycleThroughAnotherHandle(bullet);
    // The bullet is already idle, so this extra call is logged and runs no hook.
    bullet->Get<SceneObjectRecycleableRoot>()->OnRecycle();
    EXPECT_EQ(SceneObjectPool::Alloc(BuildBullet), bullet);
    // The pool hands the object out inactive; switching it on is left to whoever takes it.
    EXPECT_FALSE(bullet->IsActive());
    // Destroying a bullet in use still runs its OnRecycle, which is the last "r" of "arar".
    bullet->DestroyNow();
    EXPECT_EQ(Part::hooks, "arar");
    EXPECT_THAT(log.Lines(), ElementsAre("invalid pool object status Bullet"));
}

TEST_F(PoolsTest, AFullSetDestroysNewcomersButNeverAnIdleCopy) {
    std::vector<Ref<SceneObject>> bullets;
    // The `<=` makes one bullet more than the set can hold.
    for (int i = 0; i <= SceneObjectPool::MAX_QUEUE_SIZE; ++i) bullets.push_back(SceneObjectPool::Alloc(BuildBullet));
    const auto stranger = BuildBullet();
    // The stranger comes back while no bullet is idle yet and is destroyed all the same.
    RecycleThroughAnotherHandle(stranger);
    std::ranges::for_each(bullets, RecycleThroughAnotherHandle);
    // Returning an idle bullet again must leave it alive.
    SceneObjectPool::Recycle(bullets[0]);
    Step();
    EXPECT_TRUE(bullets[0]);
    EXPECT_FALSE(bullets.back());
    EXPECT_FALSE(stranger);

    bullets[0]->DestroyNow();
    // The dead bullet at the head is skipped, so Alloc gives the one after it. The other dead one
    // still lies in the queue and is reported as gc1=1. Two destroyed and one handed out leave
    // 125.
    bullets[5]->DestroyNow();
    EXPECT_EQ(SceneObjectPool::Alloc(BuildBullet), bullets[1]);
    const LogCapture log;
    EXPECT_EQ(SceneObjectPool::PrintStatus(), 125);
    EXPECT_EQ(log.Lines().back(), "[PoolCache]  end  alive=125 gc1=1 gc2=0");

    // Only idle bullets go; the one just handed out lives on.
    SceneObjectPool::DestroyAllCached();
    Step();
    EXPECT_FALSE(bullets[2]);
    EXPECT_TRUE(bullets[1]);
}
