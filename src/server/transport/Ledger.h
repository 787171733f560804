#pragma once

#include <map>
#include <string>
#include <string_view>

#include "server/AccountId.h"
#include "server/transport/Requests.h"

namespace engine {
class Clock;
}

namespace server {

/// What each account and each address has left of its allowance for each kind of request, refilled at a steady pace.
class Ledger {
public:
    Ledger(const engine::Clock& clock, const Allowances& allowances) : clock_(clock), allowances_(allowances) {}

    /// Whether the account, unless it is `kNoAccount`, and the address each have one left of the kind.
    bool Allows(RequestKind kind, AccountId account, std::string_view host);
    /// Spends one of each.
    void Count(RequestKind kind, AccountId account, std::string_view host);
    /// Spends one of each, if both have one left.
    bool Take(RequestKind kind, AccountId account, std::string_view host);

private:
    struct Left {
        double count;
        double countedAt;
    };
    using Kept = std::map<RequestKind, Left>;
    /// What the account and the address have left of one kind; null where their share counts nothing.
    struct Both {
        Left* account = nullptr;
        Left* host = nullptr;

        bool Allow() const { return (!account || account->count >= 1) && (!host || host->count >= 1); }
        void Spend() const {
            if (account) account->count -= 1;
            if (host) host->count -= 1;
        }
    };

    /// Both, brought up to now, made where there are none yet.
    Both Lookup(RequestKind kind, AccountId account, std::string_view host);

    /// The allowance of one account or address, brought up to now; null when the share counts nothing.
    Left* Refilled(Kept& kept, RequestKind kind, const Share& share, double now);
    /// Now and then drops what has filled up again, which is what a new one would be, so that those who have gone
    /// take no room.
    void Forget(double now);

    const engine::Clock& clock_;
    const Allowances allowances_;
    std::map<AccountId, Kept> accounts_;
    std::map<std::string, Kept, std::less<>> hosts_;
    double nextForgetting_ = 0;
};

} // namespace server
