#pragma once

#include <map>
#include <optional>

#include "server/AccountId.h"

namespace engine {
class Clock;
}

namespace server {

/// The random keys that the realm hands out and the gate takes back. Each opens the gate once, and not for long.
class LoginKeys {
public:
    static constexpr double kLifeSeconds = 20;

    explicit LoginKeys(const engine::Clock& clock) : clock_(clock) {}

    int64_t Issue(AccountId account);
    std::optional<AccountId> Redeem(int64_t key);

private:
    struct Grant {
        AccountId account;
        double expiry;
    };

    void DropExpired();

    const engine::Clock& clock_;
    std::map<int64_t, Grant> grants_;
};

} // namespace server
