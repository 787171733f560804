#pragma once

#include <array>
#include <map>
#include <string_view>

#include "protocol/Messages.h"
#include "server/AccountId.h"
#include "server/store/Accounts.h"

namespace server {

class Players;
} // namespace server

namespace engine {
class Clock;
}

namespace server {

/// Following, likes, and finding other players by id, name or place.
class Friends {
public:
    /// The `result` of a follow or an unfollow.
    enum class Result : int32_t { Done = 0, NoSuchPlayer = -1, Unchanged = -2, ListFull = -3 };

    /// Of fans, and of idols: both lists must fit one frame.
    static constexpr int kMaxListLength = 200;
    static constexpr int kMaxResults = 30;

    /// The bytes of the key that picks how each account is blurred.
    static constexpr size_t kBlurKeyBytes = 16;

    /// An account's place stays put for `locationMoveSeconds` once moved. `blurKey` is kept across the server's
    /// starts, so that a player who tells the same place is seen at the same place after each of them.
    Friends(const engine::Clock& clock, double locationMoveSeconds, Accounts& accounts, Players& players,
            std::string_view blurKey);

    D2C_InitFriendData ListsOf(AccountId account) const;
    /// A fan whose own list is full is refused; an idol whose list of fans is full loses the fan who has been away
    /// longest, so that accounts made only to fill it cannot shut out those who come later.
    Result Follow(AccountId fan, AccountId idol);
    Result Unfollow(AccountId fan, AccountId idol);
    /// Either follows the other, which is who may chat with whom.
    bool AreFriends(AccountId one, AccountId other) const;
    /// Counts once for each pair of players.
    void Like(AccountId sender, AccountId target);

    /// The player with that id first, then those whose name holds the text.
    G2C_SearchPlayerAck Search(AccountId id, std::string_view name) const;
    /// Within these of the place told, in metres, and never nearer, the others see an account: each account is moved
    /// the same way every time, so that whatever its distances give away is only where it was moved to.
    static constexpr double kNearestBlurMetres = 150;
    static constexpr double kFarthestBlurMetres = 300;

    /// Ignores a place that is not on the globe, and a move that comes too soon after the last. Only the blurred
    /// place is kept, but for the account's own list the place told until the server stops.
    void SetLocation(AccountId account, double latitude, double longitude);
    /// Nearest first, each distance cut to what the list shows of it, from the account's own place to where the
    /// others are seen. Empty until the account has told its own place.
    G2C_GetNearByAck Near(AccountId account) const;

private:
    const engine::Clock& clock_;
    const double locationMoveSeconds_;
    Accounts& accounts_;
    Players& players_;
    std::map<AccountId, double> movedAt_;
    /// What each account told of its place, which nobody else is answered from.
    std::map<AccountId, Location> told_;
    /// Picks each account's way of being blurred.
    std::array<unsigned char, kBlurKeyBytes> blurKey_{};
};

} // namespace server
