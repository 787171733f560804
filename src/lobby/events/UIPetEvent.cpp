/*
 * Drives the coupon event's screen: videos are counted towards grants of coupons, and messages
 * from a running draw lock the controls and then reveal the prize. The draw is paid before its
 * light comes to rest, so the news of a duplicate hat arrives first and waits in isrepeat until
 * LuckyDrawOver. Counts are read afresh from LocalDB at each update.
 */
#include "lobby/events/UIPetEvent.h"

#include <fmt/format.h>

#include "ads/AdMgrHelper.h"
#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/language/LanguageConfig.h"
#include "engine/base/Checked.h"
#include "engine/resources/Resources.h"
#include "lobby/events/PetActivity.h"
#include "lobby/events/PrizePool.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/shop/Wardrobe.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

// The kinds of `LocalDB`'s coupon counters.
constexpr int kVideos = 0;
constexpr int kGrants = 1;

/// Each grant of the day takes more videos than the last.
int VideosNeeded() {
    std::vector<int> price = ListIntegers(ConfigDyncmicClient::ins.CouponPrice);
    // Makes sure of two entries, with 0 for a missing one. A price of "2,1" asks for 2 videos for
    // the day's first grant, 3 for the second and 4 for the third.
    price.resize(2);
    return price[0] + price[1] * LocalDB::GetADGetCouponNum(kGrants);
}

/// True when the video completed a grant.
bool CountVideo() {
    const int videos = LocalDB::GetADGetCouponNum(kVideos) + 1;
    const bool granted = videos >= VideosNeeded();
    LocalDB::SetADGetCouponNum(kVideos, granted ? 0 : videos);
    if (granted) {
        LocalDB::SetADGetCouponNum(kGrants, LocalDB::GetADGetCouponNum(kGrants) + 1);
        Rewards::AddCoupons(PrizePool::kDrawPrice);
    }
    // Sent after the counters are stored, because ShowCoupons answers it by reading them. It goes
    // out without a grant as well, since the video count has changed.
    MsgFacade::SendMsg(MsgType::CouponNum, true);
    return granted;
}

} // namespace

void UIPetEvent::OnEnable() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    activityDate->SetText(LanguageConfig::GetText("活动时间:") + config.CouponStartTime + "~" + config.CouponEndtime);
    ShowNextPet();
    ShowCoupons();
    AdMgrHelper::ShowAD(config.EnablePetEventAD);
}

void UIPetEvent::OnDisable() {
    // Neither the lock nor a remembered duplicate may carry over to the next time the screen
    // opens.
    SetDrawing(false);
    isrepeat = false;
}

void UIPetEvent::OnClick() {
    Rewards::OfferVideo("Coupon", [event = Ref<UIPetEvent>(this)] {
        // The video may end after the screen has closed or gone. CountVideo comes first, so the
        // video counts regardless; only the reveal needs a running screen.
        if (CountVideo() && event && event->IsRunning()) event->ShowGrant();
    });
}

void UIPetEvent::mHandMsg(MsgType msg, const Payload& body) {
    BaseActivity::mHandMsg(msg, body);
    switch (msg) {
        case MsgType::GoldBuy:
            // Accumulates with |=, so that other gold arriving during the draw does not wipe out
            // the duplicate.
            isrepeat |= MsgFacade::Read<MsgType::GoldBuy>(body).value_or("") == PrizePool::kDuplicateHat;
            break;
        case MsgType::CouponNum: ShowCoupons(); break;
        case MsgType::LuckyDrawStart: SetDrawing(true); break;
        case MsgType::LuckyDrawOver:
            SetDrawing(false);
            ShowPrize(*MsgFacade::Read<MsgType::LuckyDrawOver>(body));
            break;
        default: break;
    }
}

void UIPetEvent::ShowNextPet() {
    const int periodDays = ConfigDyncmicClient::ins.CouponDuringTime, period = LocalDB::GetPondNum();
    const std::vector<std::string> pets = ListEntries(ConfigDyncmicClient::ins.NextPet);
    const std::optional<int> day = PrizePool::EventDay();
    // The entry at the current period's index names the pet of the period to come. With four
    // names, periods 0 to 2 announce a pet and period 3 shows the note that all pools are open.
    const bool coming = day && periodDays > 0 && period >= 0 && period < Count(pets) - 1;

    const Wardrobe::Item pet = coming ? Wardrobe::FindOrFirst(pets[period], EquipType::Pet) : nullptr;
    petImg->SetSprite(pet ? pet->LoadIcon() : Resources::LoadSprite("icons/gift"));
    nextPetTitle->SetActive(coming);
    nextPetDate->Object().SetActive(coming);
    allOpenNote->SetActive(!coming && day);
    if (!coming) return;
    // With periods of 7 days, day 16 leaves 7 - 2 = 5 days; the first day of a period shows the
    // full 7.
    nextPetDate->SetText(fmt::format("<color=#FFFF00><b>{}</b></color>{}", periodDays - *day % periodDays,
                                     LanguageConfig::GetText("日后开启")));
}

void UIPetEvent::ShowCoupons() {
    numTxt->SetText(std::to_string(LocalDB::GetCouponNum()));
    ADNum->SetText(fmt::format("{}/{}", LocalDB::GetADGetCouponNum(kVideos), VideosNeeded()));
}

void UIPetEvent::ShowPrize(const ServerTables::DrawDataBase& prize) {
    // Reading the flag also clears it, so the line belongs to this one prize.
    conversion->SetActive(std::exchange(isrepeat, false));
    getPage->Present(PrizePool::IconOf(prize), prize.Type == PrizePool::kGold ? fmt::format("x{}", prize.Number) : "");
}

void UIPetEvent::ShowGrant() {
    // The reveal is shared with prizes, so a conversion line left from the last one has to be
    // hidden.
    conversion->SetActive(false);
    getPage->Present(Resources::LoadSprite("shop/fittings/coupons"), fmt::format("x{}", PrizePool::kDrawPrice));
}

void UIPetEvent::SetDrawing(bool drawing) {
    ADBtn->SetInteractable(!drawing);
    pages->SetLocked(drawing);
}
