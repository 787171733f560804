#include "engine/scene/FirstValues.h"

#include <array>
#include <mutex>
#include <vector>

namespace engine {
namespace {

using PutBacks = std::vector<std::function<void()>>;

// Made on first use, since statics of other files keep their values while the program starts. A template's first use
// may come from another thread.
struct Kept {
    std::mutex lock;
    std::array<PutBacks, 2> lists;
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

} // namespace

void FirstValues::PutBack(Lifetime lifetime) {
    PutBacks putBacks;
    {
        const std::scoped_lock guard(TheKept().lock);
        putBacks = TheKept().lists.at(static_cast<size_t>(lifetime));
    }
    // Making a value anew may keep another's; that one waits for the next end.
    for (const auto& putBack : putBacks) putBack();
}

void FirstValues::Add(Lifetime lifetime, std::function<void()> putBack) {
    const std::scoped_lock guard(TheKept().lock);
    TheKept().lists.at(static_cast<size_t>(lifetime)).push_back(std::move(putBack));
}

} // namespace engine
