#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/ErrorBoundary.h"

namespace voice {

/// Answers and events that wait for the end of a poll, so that none runs inside a request or halfway through the work.
class Completions {
public:
    template <class... Args, class... Values>
    void Post(engine::Callback<Args...> callback, Values... values) {
        waiting_.push_back(engine::Action::Unowned([=] { callback(values...); }));
    }

    void Deliver() {
        for (const engine::Action& completion : std::exchange(waiting_, {})) engine::Guard("a voice event", completion);
    }

private:
    std::vector<engine::Action> waiting_;
};

} // namespace voice
