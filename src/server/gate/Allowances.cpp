/*
 * Refills each account's lines by elapsed time, not by a timer: `Take` and `Forget` both bring the
 * count up to now through `Counted` before judging it.
 */
#include "server/gate/Allowances.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace server {

bool Allowances::Take(AccountId account) {
    Allowance& allowance = Counted(account);
    if (allowance.lines < 1) return false;
    allowance.lines -= 1;
    return true;
}

void Allowances::Forget(AccountId account) {
    if (allowances_.contains(account) && Counted(account).lines >= most_) allowances_.erase(account);
}

Allowances::Allowance& Allowances::Counted(AccountId account) {
    const double now = clock_.Seconds();
    Allowance& allowance = allowances_.try_emplace(account, Allowance{most_, now}).first->second;
    // With a most of 5 and 2 seconds a line, 1 line left 3 seconds ago is 2.5 now.
    allowance.lines = std::min(most_, allowance.lines + (now - allowance.countedAt) / secondsPerLine_);
    allowance.countedAt = now;
    return allowance;
}

} // namespace server
