/*
 * Holds one ticket per account, drawn from 16 random bytes and written as 32 hex digits. Issuing a
 * new one also starts its sequence numbers afresh.
 */
#include "server/voice/VoiceTickets.h"

#include <array>

#include <sodium.h>

namespace server {

std::string VoiceTickets::Issue(AccountId account) {
    std::array<unsigned char, 16> drawn;
    randombytes_buf(drawn.data(), drawn.size());
    std::array<char, 2 * drawn.size() + 1> hex;
    Ticket& ticket = tickets_[account] = {sodium_bin2hex(hex.data(), hex.size(), drawn.data(), drawn.size())};
    return ticket.value;
}

bool VoiceTickets::Admit(AccountId account, std::string_view ticket, uint64_t sequence, Purpose purpose) {
    const auto found = tickets_.find(account);
    if (found == tickets_.end() || found->second.value != ticket) return false;
    uint64_t& last = found->second.lastSequence.at(static_cast<size_t>(purpose));
    // Numbers must rise but may skip. The last one starts at 0, so the first accepted is 1 or
    // more.
    if (sequence <= last) return false;
    last = sequence;
    return true;
}

} // namespace server
