/*
 * Tracks logic objects in one global list whose references keep them alive. `New` adds to it, and
 * `Dispose` or `LazyDispose` takes the object out, the latter passing it to the pool for a later
 * `Dispose`. The memory reports walk the same list, so they show what has not been disposed of
 * yet.
 */
#include "core/objects/GAObject.h"

#include <cxxabi.h>

#include "core/objects/AutoReleasePool.h"
#include "core/objects/ClassTable.h"
#include "core/objects/Vector.h"
#include "core/util/ClassNames.h"
#include "engine/base/Log.h"
#include "engine/scene/FirstValues.h"

namespace Log = engine::Log;

namespace {

Vector trackList;
const engine::FirstValues firsts{engine::Lifetime::Runtime, trackList};

/// Asks the compiler's own type records, since the report compares classes of which it has no object.
bool IsSameOrDerived(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsSameOrDerived(*single->__base_type, base);
    }
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!multiple) return false;
    return std::any_of(multiple->__base_info, multiple->__base_info + multiple->__base_count,
                       [&](const auto& parent) { return IsSameOrDerived(*parent.__base_type, base); });
}

void PrintAlive(const GAObject& object) {
    Log::Warning("[GAObject MemoryTrack]: class {} alive in HashCode:{}", FullClassName(typeid(object)),
                 std::hash<const GAObject*>()(&object));
}

} // namespace

GAObjectPtr GAObject::Create(std::string_view className) {
    const ClassTable::Entry* entry = ClassTable::Find(className);
    if (!entry) return nullptr;
    // Entries for `GAObject` itself and for unrelated classes such as `RayImpl` lack this function
    // and end in the error below.
    if (entry->makeGAObject) return entry->makeGAObject();
    Log::Error("class {} not the subclass of GAObject", className);
    return nullptr;
}

void GAObject::Track(GAObjectPtr object) {
    trackList.PushBack(std::move(object));
}

void GAObject::Dispose() {
    // The tracking list may hold the last reference, so without `self` the object could be
    // destroyed before `OnDispose` runs. `shared_from_this` throws if no `shared_ptr` owns the
    // object.
    const GAObjectPtr self = shared_from_this();
    trackList.Remove(self);
    OnDispose();
}

void GAObject::LazyDispose() {
    const GAObjectPtr self = shared_from_this();
    // The pool's later `Dispose` searches the list again and finds nothing, which is harmless.
    trackList.Remove(self);
    AutoReleasePool::ins()->AddObject(self);
}

void GAObject::log(std::string_view what) const {
    Log::Info("{}:{}", FullClassName(typeid(*this)), what);
}

void GAObject::PrintMemoryTrack() {
    Log::Warning("[GAObject MemoryTrack]:------------Start------------");
    for (const GAObjectPtr& object : trackList) PrintAlive(*object);
    Log::Warning("[GAObject MemoryTrack]: {} GAObject alive", trackList.Count());
    Log::Warning("[GAObject MemoryTrack]:------------End------------");
}

void GAObject::PrintMemoryTrack(const std::type_info& type, bool subClass) {
    const std::string name = FullClassName(type);
    Log::Warning("[GAObject MemoryTrack Of Type={}]:------------Start------------", name);
    int count = 0;
    for (const GAObjectPtr& entry : trackList) {
        const GAObject& object = *entry;
        const std::type_info& actual = typeid(object);
        // With `subClass` the relation counts in both directions: a report on `Timer` lists
        // `Timer` and `TimerBase` objects, but not `TimerMS`, which is only a sibling.
        const bool matches = subClass ? IsSameOrDerived(actual, type) || IsSameOrDerived(type, actual) : actual == type;
        if (!matches) continue;
        PrintAlive(object);
        ++count;
    }
    Log::Warning("[GAObject MemoryTrack Of Type]: {} GAObject  Of Type({}) alive", count, name);
    Log::Warning("[GAObject MemoryTrack Of Type={}]:------------End------------", name);
}
