#pragma once

#include <mutex>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/ErrorBoundary.h"

namespace engine {

/// Carries work from any thread to the main thread, which runs it at the start of the next frame in posting order.
/// A worker holds it by `shared_ptr`, so posting stays safe after the runtime has gone.
class Mailbox {
public:
    void Post(Action work) {
        const std::scoped_lock lock(mutex_);
        posted_.push_back(std::move(work));
    }

    void Deliver() {
        for (const Action& work : Take()) Guard("posted work", work);
    }

private:
    std::vector<Action> Take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(posted_, {});
    }

    std::mutex mutex_;
    std::vector<Action> posted_;
};

} // namespace engine
