/*
 * Changes the stored balances and wraps rewarded videos for the screens that hand out prizes. Gold
 * and coupons share one clamped sum, but only gold announces its change here.
 */
#include "ui/rewards/Rewards.h"

#include <algorithm>
#include <limits>

#include "app/progress/LocalDB.h"
#include "core/bus/MsgFacade.h"
#include "core/ports/AdRequests.h"
#include "core/ports/Reporter.h"
#include "core/screens/Tips.h"

namespace {

constexpr Color kRust = Color::Bytes(181, 63, 8);

// Adds in 64 bits, so nothing overflows before the clamp: the largest int plus 30 stays the
// largest int, and 20 - 50 gives 0. Overspending is not reported, so a caller that must refuse
// compares first.
int Sum(int balance, int amount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, 0, std::numeric_limits<int>::max()));
}

} // namespace

void Rewards::AddGold(int amount, std::optional<std::string_view> note) {
    LocalDB::SetGold(Sum(LocalDB::GetGold(), amount));
    if (note) return MsgFacade::SendMsg(MsgType::GoldBuy, *note);
    MsgFacade::SendMsg(MsgType::GoldBuy);
}

void Rewards::AddCoupons(int amount) {
    LocalDB::SetCouponNum(Sum(LocalDB::GetCouponNum(), amount));
}

bool Rewards::OfferVideo(const std::string& placement, std::function<void()> reward, Action skipped, Action closed) {
    // Holds its own copy of `placement`, which the callbacks still need after this function has
    // returned.
    const auto report = [placement](const char* step) {
        if (!placement.empty()) Reporter::Event(placement + step);
    };
    const auto completed = [report, reward = std::move(reward)] {
        reward();
        report("Complete");
    };
    const auto ended = [report, closed = std::move(closed)] {
        report("Close");
        closed();
    };
    report("Request");
    // `skipped` is passed on as it came, so a skipped video has no report of its own.
    return AdRequests::ShowAD(ADKind::Reward, Action::Unowned(completed), {},
                              Action::Unowned([report] { report("Play"); }), Action::Unowned(ended),
                              std::move(skipped));
}

void Rewards::RefuseDraw(std::string_view key) {
    Tips::Refuse(key, kRust);
}
