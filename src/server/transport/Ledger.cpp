/*
 * Keeps a refilling count for each account and each address, per kind of request. Each public call
 * goes through `Lookup`, which brings both counts up to the present before they are compared or
 * spent, so no timer is needed. The pointers it returns lead into the maps and are good only until
 * the next `Forget`.
 */
#include "server/transport/Ledger.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Clock.h"

namespace server {
namespace {

constexpr double kForgetEverySeconds = 60;

} // namespace

bool Ledger::Allows(RequestKind kind, AccountId account, std::string_view host) {
    return Lookup(kind, account, host).Allow();
}

void Ledger::Count(RequestKind kind, AccountId account, std::string_view host) {
    // Spends without asking, so a count can fall below zero and then has to refill past that debt
    // as well.
    Lookup(kind, account, host).Spend();
}

bool Ledger::Take(RequestKind kind, AccountId account, std::string_view host) {
    const Both both = Lookup(kind, account, host);
    if (!both.Allow()) return false;
    both.Spend();
    return true;
}

Ledger::Both Ledger::Lookup(RequestKind kind, AccountId account, std::string_view host) {
    const Allowance& allowance = allowances_[static_cast<size_t>(kind)];
    const double now = clock_.Seconds();
    // Goes first, since it may erase the very entries that `both` is about to point to.
    Forget(now);
    Both both;
    if (account != kNoAccount && allowance.account.Counts()) {
        both.account = Refilled(accounts_[account], kind, allowance.account, now);
    }
    if (allowance.address.Counts()) {
        auto found = hosts_.find(host);
        if (found == hosts_.end()) found = hosts_.emplace(std::string(host), Kept()).first;
        both.host = Refilled(found->second, kind, allowance.address, now);
    }
    return both;
}

Ledger::Left* Ledger::Refilled(Kept& kept, RequestKind kind, const Share& share, double now) {
    // A kind not seen before starts with its full burst.
    Left& left = kept.try_emplace(kind, Left{share.burst, now}).first->second;
    // With a burst of 10 per 60 seconds, 4 left 12 seconds ago are now 4 + 12 * 10 / 60 = 6; after
    // 40 seconds it would be 10.67, cut to 10.
    left.count = std::min(share.burst, left.count + (now - left.countedAt) * share.burst / share.seconds);
    left.countedAt = now;
    return &left;
}

void Ledger::Forget(double now) {
    if (now < nextForgetting_) return;
    nextForgetting_ = now + kForgetEverySeconds;
    const auto forgetFull = [&](auto& keys, Share Allowance::* side) {
        for (auto key = keys.begin(); key != keys.end();) {
            Kept& kept = key->second;
            for (auto left = kept.begin(); left != kept.end();) {
                const Share& share = allowances_[static_cast<size_t>(left->first)].*side;
                const double refilled =
                    left->second.count + (now - left->second.countedAt) * share.burst / share.seconds;
                left = refilled >= share.burst ? kept.erase(left) : std::next(left);
            }
            key = kept.empty() ? keys.erase(key) : std::next(key);
        }
    };
    forgetFull(accounts_, &Allowance::account);
    forgetFull(hosts_, &Allowance::address);
}

} // namespace server
