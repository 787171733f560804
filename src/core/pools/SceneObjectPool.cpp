/*
 * Hands out copies of a prefab and takes them back, keeping the idle ones in `cache` under a
 * number for each prototype. `Alloc` marks a new copy with that number, and `Recycle` reads the
 * mark to find the set it returns to. A copy with no mark, or whose set has been dropped, is
 * destroyed instead. References to destroyed objects read as null, so a set can hold dead entries
 * for a while.
 */
#include "core/pools/SceneObjectPool.h"

#include <algorithm>
#include <deque>
#include <map>

#include "core/pools/SceneObjectRecycleable.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/scene/FirstValues.h"
#include "engine/scene/Scenes.h"

namespace Base {
namespace {

constexpr const char* kStatusTag = "[PoolCache]";

using IdleSet = std::deque<Ref<SceneObject>>;

/// Marks an object that the pool made.
struct PooledCopy : Component {
    explicit PooledCopy(int prototypeId) : prototypeId(prototypeId) {}
    int prototypeId;
};

std::map<int, IdleSet> cache;
// Must follow `cache`: variables of one file are initialised in order, and this one is given the
// map.
const engine::FirstValues firsts{engine::Lifetime::Runtime, cache};

int IdOf(SceneObjectPool::Prototype prototype) {
    static std::map<SceneObjectPool::Prototype, int> ids;
    // The size is read before the insertion, so ids run 1, 2, 3, and a known prototype keeps its
    // id even after the cache is cleared.
    return ids.try_emplace(prototype, engine::Count(ids) + 1).first->second;
}

bool IsDestroyed(const Ref<SceneObject>& copy) {
    return !copy;
}

Ref<SceneObject> TakeIdle(IdleSet& idle) {
    Ref<SceneObject> copy;
    // The pop also follows a successful take, so [destroyed, live, live] yields the second entry
    // and leaves one.
    for (; !copy && !idle.empty(); idle.pop_front()) copy = idle.front();
    return copy;
}

IdleSet* IdleSetOf(const SceneObject& object) {
    const Ref<PooledCopy> mark = object.Get<PooledCopy>();
    const auto found = mark ? cache.find(mark->prototypeId) : cache.end();
    return found == cache.end() ? nullptr : &found->second;
}

} // namespace

Ref<SceneObject> SceneObjectPool::Alloc(Prototype prototype) {
    if (!prototype) return nullptr;
    const int id = IdOf(prototype);
    Ref<SceneObject> copy = TakeIdle(cache[id]);
    if (!copy) {
        copy = engine::Instantiate(prototype);
        copy->Add<PooledCopy>(id);
    }
    if (const auto root = copy->Get<SceneObjectRecycleableRoot>()) root->OnAlloc();
    return copy;
}

void SceneObjectPool::Recycle(Ref<SceneObject>& instance) {
    if (!instance) return;
    IdleSet* idle = IdleSetOf(*instance);
    if (idle && std::ranges::count(*idle, instance) > 0) return;

    const Ref<SceneObject> copy = std::exchange(instance, nullptr);
    // Dead entries count towards the limit. With 128 waiting, the next copy is destroyed, and its
    // root then runs `OnRecycle` from `OnDestroy`.
    if (!idle || engine::Count(*idle) >= MAX_QUEUE_SIZE) return copy->Destroy();
    idle->push_back(copy);
    if (const auto root = copy->Get<SceneObjectRecycleableRoot>()) root->OnRecycle();
    // A part's hook may have destroyed the copy.
    if (copy) copy->SetActive(false);
}

void SceneObjectPool::DestroyAllCached() {
    for (const auto& [id, idle] : cache) {
        for (const Ref<SceneObject>& copy : idle) {
            if (copy) copy->Destroy();
        }
    }
    cache.clear();
}

int SceneObjectPool::GetAliveCounts() {
    int alive = 0;
    for (const auto& [id, idle] : cache)
        alive += static_cast<int>(std::ranges::count_if(idle, std::not_fn(IsDestroyed)));
    return alive;
}

int SceneObjectPool::PrintStatus() {
    engine::Log::Info("{}  start", kStatusTag);
    size_t purgedCopies = 0;
    for (auto& [id, idle] : cache) {
        purgedCopies += std::erase_if(idle, IsDestroyed);
        if (!idle.empty())
            engine::Log::Info("{}id={} num={} name={}", kStatusTag, id, idle.size(), idle.back()->Name());
    }
    // Copies in use whose set is dropped here are destroyed on return, unless `Alloc` has made the
    // set again.
    const size_t purgedSets = std::erase_if(cache, [](const auto& entry) { return entry.second.empty(); });
    const int alive = GetAliveCounts();
    engine::Log::Info("{}  end  alive={} gc1={} gc2={}", kStatusTag, alive, purgedCopies, purgedSets);
    return alive;
}

} // namespace Base
