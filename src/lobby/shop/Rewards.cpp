/*
 * Keeps the stored gold and coupon balances, offers rewarded videos and shows refusals. A balance
 * is read from LocalDB, summed within bounds and written back; a change of gold is also announced,
 * so that open screens can redraw their counters.
 */
#include "lobby/shop/Rewards.h"

#include <algorithm>
#include <limits>

#include "ads/AdMgrHelper.h"
#include "ads/Reporter.h"
#include "app/progress/LocalDB.h"
#include "core/bus/MsgFacade.h"
#include "engine/audio/Audio.h"
#include "ui/language/LanguageConfig.h"
#include "ui/widgets/TipContent.h"

namespace {

// Adds in 64 bits, so the sum cannot overflow before it is clamped. A balance of 100 and an amount
// of -300 give 0, so a caller that must not overspend has to check first.
int Sum(int balance, int amount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, 0, std::numeric_limits<int>::max()));
}

} // namespace

void Rewards::AddGold(int amount, const Payload& body) {
    LocalDB::SetGold(Sum(LocalDB::GetGold(), amount));
    // Sent after the write, because UIShop answers by reading the balance from LocalDB again.
    MsgFacade::SendMsg(MsgType::GoldBuy, body);
}

void Rewards::AddCoupons(int amount) {
    LocalDB::SetCouponNum(Sum(LocalDB::GetCouponNum(), amount));
}

void Rewards::OfferVideo(const std::string& placement, std::function<void()> reward, Action skipped) {
    const auto report = [placement](const char* step) {
        // An empty placement turns off the reports but not the video.
        if (!placement.empty()) Reporter::Event(placement + step);
    };
    const auto completed = [report, reward = std::move(reward)] {
        reward();
        report("Complete");
    };
    report("Request");
    AdMgrHelper::ShowAD(ADKind::Reward, Action::Unowned(completed), {}, Action::Unowned([report] { report("Play"); }),
                        Action::Unowned([report] { report("Close"); }), std::move(skipped));
}

void Rewards::Refuse(std::string_view reason, Color color) {
    engine::Audio::Play("ui/error");
    MsgFacade::SendMsg(MsgType::ShowTipNew,
                       TipContent::TipData{LanguageConfig::GetText(reason), color, FontStyle::Bold});
}
