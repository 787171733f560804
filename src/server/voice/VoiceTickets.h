#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "server/AccountId.h"

namespace server {

/// The one-time values that the gate draws at each login. A voice room admits an entry that names its user's present
/// ticket with a sequence number not yet used, so that an entry that was overheard cannot be sent again, and one from
/// an earlier login, or after the user has logged out, is worth nothing.
class VoiceTickets {
public:
    /// Replaces the account's earlier ticket.
    std::string Issue(AccountId account);
    void Withdraw(AccountId account) { tickets_.erase(account); }
    /// Takes the sequence number when the entry may go in.
    bool Admit(AccountId account, std::string_view ticket, uint64_t sequence);

private:
    struct Ticket {
        std::string value;
        uint64_t lastSequence = 0;
    };
    std::map<AccountId, Ticket> tickets_;
};

} // namespace server
