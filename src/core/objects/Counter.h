#pragma once

/// Counts steps up to a limit.
class Counter {
public:
    static Counter Create(int max) {
        Counter counter;
        counter.SetMax(max);
        return counter;
    }

    /// Counts a step. True while the limit is still ahead.
    bool Tick() { return ++tick_ < max_; }
    void TickMax() { tick_ = max_; }
    void Reset() { tick_ = 0; }
    void SetMax(int max) { max_ = max; }

    bool IsMax() const { return tick_ >= max_; }
    int GetMax() const { return max_; }
    int GetCurrent() const { return tick_; }

private:
    int tick_ = 0;
    int max_ = 0;
};
