/*
 * Runs a table of votes through the tally and checks that a tie, or a lead shared with the skips,
 * ejects nobody.
 */
#include <vector>

#include <gtest/gtest.h>

#include "protocol/VoteTally.h"

TEST(VoteTally, EjectsOnlyAClearLeader) {
    struct Case {
        std::vector<int32_t> votes; // of the players 1, 2, 3, ...
        std::optional<int32_t> ejected;
    };
    const Case cases[] = {
        {{1, 1, 1, 2, 2, kSkipVote}, 1},
        {{1, 2, 3, 3, kNoVote}, 3}, // an earlier tie is outvoted
        {{1, 1, 2, 2}, {}},
        {{1, 1, 2, 2, 3}, {}},
        {{1, 1, kSkipVote, kSkipVote}, {}},
        {{kNoVote, kNoVote, kNoVote}, {}},
        {{99, 99, 2}, 2}, // votes for a stranger count for nobody
    };
    for (const auto& [votes, ejected] : cases) {
        std::vector<Ballot> ballots;
        // Voters are numbered from 1 in the order of the list, since the size is read before the
        // ballot is added.
        for (int32_t vote : votes) ballots.push_back({static_cast<int32_t>(ballots.size()) + 1, vote});
        EXPECT_EQ(TallyVotes(ballots), ejected) << testing::PrintToString(votes);
    }
}
