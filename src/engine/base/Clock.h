#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The source of all time. It is injected, so that tests and the driver can step it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. Never goes back.
    virtual double Seconds() const = 0;
    /// The wall clock.
    virtual int64_t UnixNanos() const = 0;
    int64_t UnixMillis() const { return UnixNanos() / 1'000'000; }
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double Seconds() const override;
    int64_t UnixNanos() const override;

private:
    int64_t startNanos_;
};

/// Stands still until it is advanced. Any thread may read it.
class ManualClock final : public Clock {
public:
    static constexpr int64_t kDefaultStart = 1'767'268'800'000; // 2026-01-01, noon UTC

    explicit ManualClock(int64_t unixMillis = kDefaultStart) : startMillis_(unixMillis) {}
    double Seconds() const override;
    int64_t UnixNanos() const override;
    void Advance(double seconds);

private:
    int64_t startMillis_;
    std::atomic<int64_t> nanos_ = 0;
};

} // namespace engine
