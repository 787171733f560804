#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

/// Reads an input as a series of decisions, so that most inputs get past the parsers and reach the rules. Once the
/// input is used up, every decision takes its first alternative. The corpus is written in this reading: changing it
/// changes what the files there mean.
class Choices {
public:
    explicit Choices(std::string_view input) : unread_(input) {}

    bool Remain() const { return !unread_.empty(); }
    /// From 0 to `count` - 1.
    size_t Below(size_t count);
    bool OneIn(size_t count) { return Below(count) == count - 1; }
    template <class List>
    auto From(const List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

    /// Mostly a small one; otherwise one at the edge of a type, or any.
    int64_t Integer();
    /// Mostly one on the scale of a map; otherwise a huge or infinite one, or no number.
    double Real();
    /// Mostly one of `knownIds`.
    int64_t Id();
    /// A few of the input's own.
    std::string Bytes();
    /// Valid UTF-8, sometimes very long.
    std::string Text();

    /// The accounts, rooms and tickets that exist, which no fuzzer would guess.
    std::vector<int64_t> knownIds;

private:
    std::string_view Take(size_t count);
    template <class Number>
    Number Any();

    std::string_view unread_;
};
