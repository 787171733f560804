#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "server/AccountId.h"

namespace server {

/// Voice messages on their way from one player to the others. They are kept in memory only, and not for long.
class ClipStore {
public:
    static constexpr double kKeptSeconds = 120;
    // Past either bound the oldest goes.
    static constexpr int kMaxForOneSender = 8;
    static constexpr size_t kMaxClips = 256;

    /// Answers the file id, which names the sender and which nobody can guess.
    std::string Put(AccountId sender, int64_t room, std::string clip, double now);
    /// Only those in the room that it was sent in get it.
    std::optional<std::string> Get(std::string_view fileId, int64_t room) const;
    void Expire(double now);

private:
    struct Entry {
        std::string fileId;
        AccountId sender;
        int64_t room;
        double expiresAt;
        std::string clip;
    };

    std::deque<Entry> entries_; ///< Oldest first.
};

} // namespace server
