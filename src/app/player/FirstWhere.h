/*
 * Searches a list in order and dereferences each entry for the predicate, so no entry before the
 * match may be null.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

/// The first record that `matches`, or null.
template <class Record, class Predicate>
std::shared_ptr<Record> FirstWhere(const std::vector<std::shared_ptr<Record>>& records, Predicate matches) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return matches(*record); });
    return found == records.end() ? nullptr : *found;
}
