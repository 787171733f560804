/*
 * Keeps the latest times of each key, oldest in front. `Allows` only asks, so an attempt weighs in
 * only once the caller reports it with `Count`.
 */
#include "server/transport/Attempts.h"

#include <iterator>

#include "engine/base/Clock.h"

namespace server {

bool Attempts::Allows(const std::string& key) {
    Forget();
    const auto found = times_.find(key);
    if (found == times_.end()) return true;
    std::deque<double>& times = found->second;
    while (!times.empty() && times.front() <= clock_.Seconds() - windowSeconds_) times.pop_front();
    return std::ssize(times) < allowed_;
}

void Attempts::Count(const std::string& key) {
    // Must come before the lookup: a sweep would erase the new, still empty queue and leave
    // `times` dangling.
    Forget();
    std::deque<double>& times = times_[key];
    times.push_back(clock_.Seconds());
    // Only the last `allowed_` can decide.
    if (std::ssize(times) > allowed_) times.pop_front();
}

void Attempts::Forget() {
    const double now = clock_.Seconds();
    if (now < nextForgetting_) return;
    nextForgetting_ = now + windowSeconds_;
    std::erase_if(
        times_, [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - windowSeconds_; });
}

} // namespace server
