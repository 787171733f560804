#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>

/// Values that are computed as a loop asks for them. Every loop starts afresh.
class FloatSequence {
public:
    /// Gives the next value, or none at the end. Each loop works on its own copy of the function's state.
    using Step = std::function<std::optional<float>()>;

    class Iterator {
    public:
        using value_type = float;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Step step) : step_(std::move(step)), value_(step_()) {}

        float operator*() const { return *value_; }
        Iterator& operator++() {
            value_ = step_();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !value_; }

    private:
        Step step_;
        std::optional<float> value_;
    };

    explicit FloatSequence(Step step) : step_(std::move(step)) {}

    Iterator begin() const { return Iterator(step_); }
    std::default_sentinel_t end() const { return {}; }

private:
    Step step_;
};
