/*
 * Maps full class names to the functions that make their objects.
 */
#include "core/objects/ClassTable.h"

#include <map>
#include <string>

#include "core/formats/FrameData.h"
#include "core/formats/TranslateDataPack.h"
#include "core/misc/BoundsImpl.h"
#include "core/misc/RayImpl.h"
#include "core/objects/EventDispatcher.h"
#include "core/objects/Timer.h"
#include "core/objects/Vector.h"
#include "core/pools/ObjectPool.h"
#include "core/util/ClassNames.h"
#include "engine/base/Log.h"

namespace ClassTable {
namespace {

// The names come from `FullClassName`, the same function the logs use, so a class needs only to be
// added to the list in `Find`.
template <class... Classes>
std::map<std::string, Entry, std::less<>> TableOf() {
    return {{FullClassName(typeid(Classes)), EntryFor<Classes>()}...};
}

} // namespace

const Entry* Find(std::string_view fullName) {
    // Built on the first call and never changed, so the returned pointers stay good. The
    // transparent `std::less<>` lets a `string_view` be looked up without a copy.
    static const auto table = TableOf<GAObject, EventDispatcher, TimerBase, Timer, TimerMS, Counter, Vector, FrameData,
                                      TranslateDataPack, RayImpl, BoundsImpl, Base::ObjectPoolMgr>();
    if (const auto found = table.find(fullName); found != table.end()) return &found->second;
    engine::Log::Error("UnKnown type:{}", fullName);
    return nullptr;
}

} // namespace ClassTable
