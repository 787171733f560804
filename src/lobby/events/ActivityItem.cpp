/*
 * Shows a pool of prizes and runs a paid draw on it. OnClick picks, charges and records the prize
 * first; the running light afterwards only reveals it. Refresh has to come before a click, since
 * it creates the pool that the other methods read.
 */
#include "lobby/events/ActivityItem.h"

#include "app/progress/LocalDB.h"
#include "core/bus/MsgFacade.h"
#include "core/kit/Node.h"
#include "core/ports/Reporter.h"
#include "engine/audio/Audio.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

// The least run: the steps last 0.008, 0.016 and so on, passing 6 seconds at the 39th. The light
// then goes on to the winning slot, at most kSlots - 1 steps further.
constexpr float kRunSeconds = 6;
/// Each step of the light takes this much longer than the one before.
constexpr float kStepGrowth = 0.008f;
constexpr float kLitScale = 1.12f;

} // namespace

void ActivityItem::Refresh(int sign) {
    pool_.emplace(sign);
    Object().SetName("Pool" + std::to_string(sign));
    for (int i = 0; i < PrizePool::kSlots; ++i) {
        const PrizePool::Row& row = *pool_->At(i);
        slots[i].image->SetSprite(PrizePool::IconOf(row));
        slots[i].text->SetText(row.Type == PrizePool::kGold && row.Number != 1 ? std::to_string(row.Number) : "");
    }
    ShowWon();
}

void ActivityItem::OnClick() {
    if (isLuckDrawing) return Rewards::RefuseDraw("你正在抽奖，请稍等");
    if (LocalDB::GetCouponNum() < PrizePool::kDrawPrice) return Rewards::RefuseDraw("优惠卷不足");
    // Nothing has been charged yet, so a refusal here costs no coupons.
    const std::optional<int> slot = pool_->GetReward();
    if (!slot) return Rewards::RefuseDraw("这次没有可抽的奖品");

    MsgFacade::SendMsg(MsgType::LuckyDrawStart);
    Rewards::AddCoupons(-PrizePool::kDrawPrice);
    MsgFacade::SendMsg(MsgType::CouponNum, false);
    Reporter::Event("DrawNumber");
    rewardNum = *slot;
    // Recorded before the button is updated, so that IsDrawnEmpty already counts this prize.
    pool_->Win(rewardNum);
    lotteryBtn->SetInteractable(!pool_->IsDrawnEmpty());
    LuckyDraw();
}

void ActivityItem::OnDisable() {
    // Without a running draw there is nothing to settle, and the pool may not exist yet.
    if (!std::exchange(isLuckDrawing, false)) return;
    Light(std::nullopt);
    ShowWon();
}

void ActivityItem::LuckyDraw() {
    isLuckDrawing = true;
    StartRoutine(AnimationTime());
}

Routine ActivityItem::AnimationTime() {
    int lit = 0;
    Light(lit);
    for (float time = kRunSeconds, delay = kStepGrowth; time > 0 || lit != rewardNum; delay += kStepGrowth) {
        co_await Seconds(delay);
        // Counts the delays asked for, not the time that passed, so the number of steps does not
        // depend on the frame rate.
        time -= delay;
        lit = (lit + 1) % PrizePool::kSlots;
        Light(lit);
        Audio::Play("ui/tick");
    }
    isLuckDrawing = false;
    MsgFacade::SendMsg(MsgType::LuckyDrawOver, pool_->At(rewardNum));
    ShowWon();
}

void ActivityItem::Light(std::optional<int> slot) {
    for (int i = 0; i < PrizePool::kSlots; ++i) {
        // An empty `slot` equals no index, so every slot goes back to plain.
        slots[i].background->SetColor(i == slot ? Color::Yellow : Color::White);
        slots[i].background->Object().SetLocalScale(i == slot ? kLitScale : 1);
    }
}

void ActivityItem::ShowWon() {
    for (int i = 0; i < PrizePool::kSlots; ++i) {
        slots[i].image->SetColor(pool_->IsWon(i) ? Color::Grey : Color::White);
        slots[i].shadow->SetActive(pool_->IsWon(i));
    }
    lotteryBtn->SetInteractable(!pool_->IsDrawnEmpty());
}
