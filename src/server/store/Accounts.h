#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Messages.h"
#include "server/AccountId.h"

namespace server {

class Database;

/// What is stored about one player.
struct Account {
    AccountId id = kNoAccount;
    std::string name;
    int avatar = 0;
    int finishedMatches = 0;
    int64_t lastLoginMillis = 0;
    int idolCount = 0;
    int fanCount = 0;
    int likeCount = 0;
};

/// In degrees.
struct Location {
    AccountId account = kNoAccount;
    double latitude = 0;
    double longitude = 0;
};

/// The stored accounts and what ties them together. A fan follows an idol.
class Accounts {
public:
    explicit Accounts(Database& database) : database_(database) {}

    /// The account of a device, made under `firstName` when it is new. Throws `StoreFull` when a new one finds no room.
    AccountId OfDevice(std::string_view deviceId, std::string_view firstName);
    /// The device has an account.
    bool Knows(std::string_view deviceId) const;
    std::optional<Account> Find(AccountId id) const;
    /// Those whose name holds `text`, closest match first.
    std::vector<AccountId> Named(std::string_view text, int limit) const;

    void SetName(AccountId id, std::string_view name);
    void SetAvatar(AccountId id, int avatar);
    // These two are skipped on a full disk: no player should be shut out for want of them.
    void SetLastLogin(AccountId id, int64_t unixMillis);
    void CountFinishedMatch(AccountId id);
    void AddFeedback(AccountId id, int64_t unixMillis, const C2G_Feedback_Ntt& feedback);

    void SetLocation(const Location& location);
    std::vector<Location> Locations() const;

    // Each is false when it changed nothing.
    bool Follow(AccountId fan, AccountId idol);
    bool Unfollow(AccountId fan, AccountId idol);
    bool Like(AccountId sender, AccountId target);

    bool Follows(AccountId fan, AccountId idol) const;
    /// The fan whose last login is the oldest, the earliest to follow among equals.
    std::optional<AccountId> IdlestFanOf(AccountId idol) const;
    std::vector<AccountId> FansOf(AccountId id) const;
    std::vector<AccountId> IdolsOf(AccountId id) const;

private:
    Database& database_;
};

} // namespace server
