/*
 * Runs the weekend wheel, from paying for a draw to showing what it won. A draw costs coupons for
 * one prize or a video for ten, and moves the state from None through Start, Pause and End back to
 * None. Pause rolls the prizes and Acceleration picks the resting angle; FixedUpdate turns the
 * wheel, and Spin pays. Any state but None means that a paid draw is still open, which is why
 * OnDisable settles it.
 */
#include "lobby/wheels/UIWeekendActivity.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/ports/Reporter.h"
#include "engine/Application.h"
#include "engine/time/Time.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/wheels/WheelLayout.h"
#include "ui/rewards/Rewards.h"

using namespace engine;
using Prize = WeekendDraw::Prize;

namespace {

constexpr float kDegreesPerStep = -14;
constexpr float kSlowDownSeconds = 0.7f;
constexpr float kExtraTurns = 1;
constexpr float kRestingDegrees = 1;
constexpr float kAppearSeconds = 0.4f;
/// The wheel never rests so near a zone's border that the result looks doubtful.
constexpr float kBorderDegrees = 12;

} // namespace

void UIWeekendActivity::Start() {
    SetState(State::None);
    const ActivityData running = OnWeekendActivity();
    if (!running.activitySwitchOn) return;

    draw_.emplace(*XGlobal::Instance->weekendDataBases.at(running.activityPond));
    for (int i = 0; i < WeekendDraw::kPrizeKinds; ++i) ShowPrize(wedges[i], static_cast<Prize>(i));
    // The sprite is copied from the last wedge, so it must follow the loop that fills the wedges.
    petImg->SetSprite(wedges.back().award->GetSprite());
    ShowCoupons();
}

// A draw that has been paid for is never lost with its screen.
void UIWeekendActivity::OnDisable() {
    if (state_ == State::None) return;
    // Cancelling the pending call keeps Spin from paying the same prizes a second time.
    CancelCall(&UIWeekendActivity::Spin);
    // In Start nothing has been rolled yet, so the roll is made now; later states pay the prizes
    // already in won_.
    draw_->Pay(state_ == State::Start ? draw_->Roll(isTenDraw) : won_);
    SetState(State::None);
}

bool UIWeekendActivity::AcceptsDraw() const {
    if (draw_ && state_ == State::None) return true;
    Rewards::RefuseDraw(draw_ ? "正在抽奖" : "这个活动暂未开启");
    return false;
}

void UIWeekendActivity::OnClick() {
    // Too few coupons is the answer also while the wheel turns.
    if (draw_ && LocalDB::GetCouponNum() < draw_->needCouponNum) return Rewards::RefuseDraw("奖券不足");
    if (!AcceptsDraw()) return;

    StartSpinning(false);
    Reporter::Event("DrawOne");
    Rewards::AddCoupons(-draw_->needCouponNum);
    MsgFacade::SendMsg(MsgType::CouponNum);
    ShowCoupons();
}

void UIWeekendActivity::OnClickAD() {
    if (!AcceptsDraw()) return;
    // The draw is captured by copy, so the prizes can be rolled and paid without the wheel if the
    // screen has closed or another draw is under way when the video ends.
    Rewards::OfferVideo("DrawTen", [wheel = Ref<UIWeekendActivity>(this), draw = *draw_] {
        if (wheel && wheel->IsRunning() && wheel->state_ == State::None) return wheel->StartSpinning(true);
        draw.Pay(draw.Roll(true));
    });
}

void UIWeekendActivity::StartSpinning(bool tenDraw) {
    isTenDraw = tenDraw;
    SetState(State::Start);
}

void UIWeekendActivity::SetState(State next) {
    state_ = next;
    closeBtn->SetInteractable(next == State::None);
    pauseObj->SetActive(next == State::Start);
}

void UIWeekendActivity::Pause() {
    if (state_ != State::Start) return;
    won_ = draw_->Roll(isTenDraw);
    // Taking the maximum relies on Prize being declared from the least to the best; in a draw of
    // ten the wheel shows just that one.
    Acceleration(std::ranges::max(won_));
}

void UIWeekendActivity::Acceleration(Prize best) {
    const Zone zone = kZones[static_cast<int>(best)];
    // The zone from 130 to 250 yields a peak between 142 and 238. The first zone runs on to 410
    // instead of wrapping at 360, so that from stays below to.
    const float peak = Random().Range(zone.from + kBorderDegrees, zone.to - kBorderDegrees);
    angle_ = pricePool->LocalAngle();
    // The wrapped term is how far the peak is past the pointer. With the wheel at 20, a peak of
    // 200 and a pointer at 90 it is 130, so endAngle is 20 - 130 - 360 = -470; there the peak lies
    // at -270, the same direction as 90.
    endAngle = angle_ - WrapAngle(angle_ + peak - kWheelPointerAngle) - kExtraTurns * 360;
    SetState(State::Pause);
}

void UIWeekendActivity::FixedUpdate() {
    if (state_ == State::Start) pricePool->SetLocalAngle(pricePool->LocalAngle() + kDegreesPerStep);
    if (state_ == State::Pause) SlowDown();
}

void UIWeekendActivity::SlowDown() {
    angle_ = Lerp(angle_, endAngle, Time::Delta() / kSlowDownSeconds);
    pricePool->SetLocalAngle(angle_);
    // The easing only approaches endAngle, so the last degree is forgone to let the state move on.
    if (std::abs(angle_ - endAngle) > kRestingDegrees) return;
    SetState(State::End);
    After(kAppearSeconds, &UIWeekendActivity::Spin);
}

void UIWeekendActivity::Spin() {
    // The state returns to None before anything is paid, so a later OnDisable finds no open draw.
    SetState(State::None);
    draw_->Pay(won_);
    ShowCoupons();

    (isTenDraw ? tenPage : singlePage)->Present(nullptr);
    if (!isTenDraw) return ShowPrize({singlePage->picture, singlePage->caption}, won_.front());
    for (size_t i = 0; i < won_.size(); ++i) ShowPrize(awards.at(i), won_[i]);
}

void UIWeekendActivity::ShowPrize(const PrizeCell& cell, Prize prize) const {
    if (prize == Prize::Pet) {
        cell.award->SetSprite(draw_->petData ? draw_->petData->LoadIcon() : nullptr);
    } else {
        cell.award->SetSprite(prize == Prize::HighCoupons ? "shop/fittings/coupons" : "icons/coupon");
    }
    const int coupons = draw_->CouponsOf(prize);
    // A single coupon shows no number: 10 gives x10, while 1 gives an empty label.
    cell.amount->SetText(coupons > 1 ? fmt::format("x{}", coupons) : "");
}

void UIWeekendActivity::ShowCoupons() {
    couponTxt->SetText(std::to_string(LocalDB::GetCouponNum()));
    // OnEnable also calls this, when there may be no draw_ to take a price from.
    if (draw_) priceTxt->SetText(fmt::format("{}/{}", LocalDB::GetCouponNum(), draw_->needCouponNum));
}
