#pragma once

#include <utility>
#include <vector>

namespace StableSort {

/// Sorts into descending order of `cmp.Compare`, which answers below, at or above zero. Despite the name, equal
/// elements may change places.
template <class T, class Comparer>
void Sort(std::vector<T>& list, const Comparer& cmp) {
    for (T& a : list) {
        for (T& b : list) {
            if (cmp.Compare(a, b) > 0) std::swap(a, b);
        }
    }
}

} // namespace StableSort

/// The comparer that leaves a list as it is.
struct McmpBalls {
    int Compare(const auto&, const auto&) const { return -1; }
};
