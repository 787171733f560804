#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "server/AccountId.h"

namespace server {

/// The one-time values that the gate draws at each login. The voice relay admits a room entry, an upload or a download
/// that names its user's present ticket with a sequence number not yet used, so that one that was overheard cannot be
/// sent again, and one from an earlier login, or after the user has logged out, is worth nothing.
class VoiceTickets {
public:
    /// Each has numbers of its own: a client draws one as it sends, and sends those of one purpose one at a time, but
    /// a room entry and a voice message may overtake each other.
    enum class Purpose { Room, Messages };

    /// Replaces the account's earlier ticket.
    std::string Issue(AccountId account);
    void Withdraw(AccountId account) { tickets_.erase(account); }
    /// Takes the sequence number when the request may go in.
    bool Admit(AccountId account, std::string_view ticket, uint64_t sequence, Purpose purpose);

private:
    struct Ticket {
        std::string value;
        std::array<uint64_t, 2> lastSequence{}; ///< By purpose.
    };
    std::map<AccountId, Ticket> tickets_;
};

} // namespace server
