#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Callback.h"

namespace engine {

/// A list of listeners, called in the order they were added. The list may change, or be destroyed, while it is
/// walked: a listener removed meanwhile is skipped, and one added meanwhile waits for the next emission.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !*slot; });
        slots_.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the newest equal listener. False when there is none.
    bool Remove(const Listener& listener) {
        const auto found =
            std::find_if(slots_.rbegin(), slots_.rend(), [&](const auto& slot) { return *slot == listener; });
        if (found == slots_.rend()) return false;
        **found = nullptr;
        slots_.erase(std::next(found).base());
        return true;
    }
    template <class Owner, class F>
    bool Remove(const Owner& owner, F function) {
        return Remove(Listener(owner, function));
    }

    void RemoveOwnedBy(const Trackable* owner) {
        for (const auto& slot : slots_) {
            if (slot->IsOwnedBy(owner)) *slot = nullptr;
        }
    }

    void Clear() {
        for (const auto& slot : slots_) *slot = nullptr;
        slots_.clear();
    }

    bool Contains(const Listener& listener) const {
        return std::ranges::any_of(slots_, [&](const auto& slot) { return *slot == listener; });
    }
    bool Empty() const {
        return std::ranges::none_of(slots_, [](const auto& slot) { return static_cast<bool>(*slot); });
    }

    /// An exception ends the emission and reaches the caller.
    void Emit(Args... args) const {
        for (const auto& slot : std::vector(slots_)) (*slot)(args...);
    }

private:
    std::vector<std::shared_ptr<Listener>> slots_;
};

} // namespace engine
