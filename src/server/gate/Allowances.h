#pragma once

#include <map>

#include "server/AccountId.h"

namespace engine {
class Clock;
}

namespace server {

/// How many lines each account may send at once, refilled at a steady pace.
class Allowances {
public:
    Allowances(const engine::Clock& clock, double most, double secondsPerLine)
        : clock_(clock), most_(most), secondsPerLine_(secondsPerLine) {}

    /// Takes one line from the account's allowance, if it has one left.
    bool Take(AccountId account);
    /// Forgets an allowance that has filled up again, which is what a new one would be.
    void Forget(AccountId account);

private:
    struct Allowance {
        double lines;
        double countedAt;
    };

    Allowance& Counted(AccountId account);

    const engine::Clock& clock_;
    const double most_;
    const double secondsPerLine_;
    std::map<AccountId, Allowance> allowances_;
};

} // namespace server
