#pragma once

#include <cstdint>
#include <optional>
#include <span>

inline constexpr int32_t kNoVote = 0;
/// A skip as the voter sends it, and as the server hands it on.
inline constexpr int64_t kSkipVoteRequest = -1;
inline constexpr int32_t kSkipVote = 255;

struct Ballot {
    int32_t voter = 0;
    int32_t votedFor = kNoVote;
};

/// Whom the ballots eject; there is one for every player, voter or not. No message announces an ejection, so the server
/// and every client decide it here. A tie, or as many skips as the leader has votes, ejects nobody.
std::optional<int32_t> TallyVotes(std::span<const Ballot> ballots);
