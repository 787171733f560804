/*
 * Counts the votes for each ballot's voter and keeps the sole leader, if any.
 */
#include "protocol/VoteTally.h"

#include <algorithm>

std::optional<int32_t> TallyVotes(std::span<const Ballot> ballots) {
    const auto votesFor = [&](int32_t id) { return std::ranges::count(ballots, id, &Ballot::votedFor); };

    std::optional<int32_t> leader;
    std::ptrdiff_t top = 0;
    for (const Ballot& candidate : ballots) {
        const auto votes = votesFor(candidate.voter);
        if (votes < top) continue;
        // A tie clears the leader but keeps `top`: counts 2, 2, 1 eject nobody.
        leader = votes > top ? std::optional(candidate.voter) : std::nullopt;
        top = votes;
    }
    return votesFor(kSkipVote) < top ? leader : std::nullopt;
}
