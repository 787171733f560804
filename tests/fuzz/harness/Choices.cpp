/*
 * Turns raw input bytes into numbers, ids and texts, with each draw taking its bytes off the front
 * of what is unread. Missing bytes read as zero, so draws on a used-up input go on without
 * failing.
 */
#include "fuzz/harness/Choices.h"

#include <cstring>
#include <limits>

#include "engine/base/Strings.h"

std::string_view Choices::Take(size_t count) {
    const std::string_view taken = unread_.substr(0, count);
    unread_.remove_prefix(taken.size());
    return taken;
}

template <class Number>
Number Choices::Any() {
    // Starts at zero because Take may return fewer bytes than asked for.
    Number number{};
    std::ranges::copy(Take(sizeof number), reinterpret_cast<char*>(&number));
    return number;
}

size_t Choices::Below(size_t count) {
    // The count must be from 1 to 65536: zero would divide by zero, and two bytes reach no
    // further.
    return (count <= 256 ? Any<uint8_t>() : Any<uint16_t>()) % count;
}

int64_t Choices::Integer() {
    constexpr int64_t kEdges[] = {-1,   -2,        100,       101,       102,       103,       104,
                                  105,  106,       200,       203,       204,       255,       1000,
                                  1001, INT16_MIN, INT16_MAX, INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX};
    switch (Below(8)) {
        case 7: return Any<int64_t>();
        case 6:
        case 5: return From(kEdges);
        case 4: return Below(256);
        default: return Below(12);
    }
}

double Choices::Real() {
    using Float = std::numeric_limits<float>;
    constexpr double kEdges[] = {Float::quiet_NaN(),
                                 Float::infinity(),
                                 -Float::infinity(),
                                 Float::max(),
                                 Float::lowest(),
                                 Float::min(),
                                 3e9,
                                 1e19};
    switch (Below(4)) {
        case 3: return Any<float>();
        case 2: return From(kEdges);
        // Quarters from -32 to 31.75.
        default: return Any<int8_t>() / 4.0;
    }
}

int64_t Choices::Id() {
    // The test for empty comes first, since From needs at least one element.
    return knownIds.empty() || OneIn(8) ? Integer() : From(knownIds);
}

std::string Choices::Bytes() {
    return std::string(Take(Below(32)));
}

std::string Choices::Text() {
    std::string text = engine::ValidUtf8(Bytes());
    // Up to eight doublings, which makes 256 copies.
    for (size_t doublings = OneIn(8) ? Below(9) : 0; doublings > 0; --doublings) text += text;
    return text;
}
