/*
 * Keeps random nonzero keys in memory with the account each was issued for, and drops expired ones
 * at the start of both issue and redemption, so no timer is needed.
 */
#include "server/realm/LoginKeys.h"

#include <sodium.h>

#include "engine/base/Clock.h"

namespace server {

int64_t LoginKeys::Issue(AccountId account) {
    DropExpired();
    int64_t key = 0;
    while (key == 0 || grants_.contains(key)) randombytes_buf(&key, sizeof key);
    grants_[key] = {account, clock_.Seconds() + kLifeSeconds};
    return key;
}

std::optional<AccountId> LoginKeys::Redeem(int64_t key) {
    DropExpired();
    // Extracting takes the grant out of the map, so a second try with the same key finds nothing.
    const auto grant = grants_.extract(key);
    if (!grant) return std::nullopt;
    return grant.mapped().account;
}

void LoginKeys::DropExpired() {
    std::erase_if(grants_, [now = clock_.Seconds()](const auto& entry) { return entry.second.expiry < now; });
}

} // namespace server
