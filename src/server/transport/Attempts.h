#pragma once

#include <deque>
#include <map>
#include <string>

namespace engine {
class Clock;
}

namespace server {

/// Counts what each key, such as an address or an account, did within a sliding window: new accounts made, joins
/// that found no room.
class Attempts {
public:
    Attempts(const engine::Clock& clock, int allowed, double windowSeconds)
        : clock_(clock), allowed_(allowed), windowSeconds_(windowSeconds) {}

    /// Fewer than `allowed` within the window.
    bool Allows(const std::string& key);
    void Count(const std::string& key);

private:
    /// Now and then drops the keys with nothing left in the window, so that those of the past take no room.
    void Forget();

    const engine::Clock& clock_;
    const int allowed_;
    const double windowSeconds_;
    std::map<std::string, std::deque<double>, std::less<>> times_;
    double nextForgetting_ = 0;
};

} // namespace server
