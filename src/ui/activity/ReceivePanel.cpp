/*
 * Shows rewards one at a time in a pop-up, either a number of coupons or the contents of the
 * shared queue. The static functions record which kind is wanted and open the panel, whose Show
 * then reads that record. Each click presents the next queued reward, or closes the panel when
 * none is left.
 */
#include "ui/activity/ReceivePanel.h"

#include "core/language/LanguageConfig.h"
#include "core/screens/UIManager.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

void Open(int count, int sort, Action onClosed = {}) {
    // Must come before ShowUI, because Show chooses its texts by these values.
    BaseActivity::Popup(count, sort);
    UIManager::Instance->ShowUI(UiType::Popup, "ReceivePanel", {}, {}, std::move(onClosed));
}

} // namespace

void ReceivePanel::ShowQueued() {
    Open(0, kQueuedRewards);
}

void ReceivePanel::ShowCoupons(int count, Action onClosed) {
    Open(count, kCouponReward, std::move(onClosed));
}

void ReceivePanel::Show(const Payload& data, Action showAction, Action onHide) {
    BaseActivity::Show(data, std::move(showAction), std::move(onHide));
    if (BaseSort == kQueuedRewards) {
        buttonTxt->SetText(LanguageConfig::GetText("收下"));
        explain->SetText("");
        // Presents the first reward as if clicked. With two queued, one click brings the second
        // and another closes the panel; with none queued it closes at once.
        OnClick();
    } else if (BaseSort == kCouponReward) {
        buttonTxt->SetText(LanguageConfig::GetText(weekActivity ? "我要抽奖" : "收下"));
        explain->SetText(LanguageConfig::GetText("抽奖活动周五，周六，周日开启"));
        // Coupons do not pass through the queue, so the next click goes on to any rewards waiting
        // there.
        Present({Resources::LoadSprite("icons/coupon"), std::to_string(BaseCount)});
    }
}

void ReceivePanel::OnClick() {
    if (getRewardQueue.empty()) return OnBack();
    // Comes before the pop, which destroys the element that this reference names.
    Present(getRewardQueue.front());
    getRewardQueue.pop();
}

void ReceivePanel::Present(const Reward& reward) {
    prize->SetSprite(reward.first);
    number->SetText(reward.second);
    prize->Object().SetActive(false); // So that each reward pops in.
    prize->Object().SetActive(true);
    Audio::Play("ui/reward");
}
