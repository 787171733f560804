/*
 * Runs the suit screen: it creates a card for each suit, credits owned parts at every opening and
 * answers clicks. A click arrives as an OnClickSuit message, selects the card, wears the suit if
 * it is earned or on trial, and may offer a video. A finished video goes through
 * SuitProgress::CountVideo, after which the cards are refreshed from the stored progress.
 * Separately, a routine counts down the clock of a suit that is lent for a time.
 */
#include "lobby/suits/UISuit.h"

#include <algorithm>

#include "ads/AdMgrHelper.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/language/LanguageConfig.h"
#include "core/time/LogicTime.h"
#include "engine/base/Checked.h"
#include "engine/scene/Scenes.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/shop/UIShop.h"
#include "lobby/suits/SuitItem.h"
#include "lobby/suits/SuitProgress.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

constexpr int kSuitsInView = 4;
/// The list settles before its movement counts as the player's.
constexpr float kSettleSeconds = 0.7f;

// The clock holds the moment of expiry in seconds, so the result is zero or negative once the time
// is up.
int64_t SecondsLeft(const Ref<SuitItem>& item) {
    return LocalDB::GetClockTime(item->suitData->name) - Logic::Utils::GetTimestampSeconds();
}

bool IsWorn(const Ref<SuitItem>& item) {
    return item->suitData->SuitHat == LocalDB::GetSelectEquip(EquipType::Hat) &&
           item->suitData->SuitSkin == LocalDB::GetSelectEquip(EquipType::Skin);
}

} // namespace

void UISuit::Awake() {
    for (const auto& suit : XGlobal::Instance->suitDatas) {
        suitItems.push_back(Instantiate(BuildSuitItem, scrollRect->content->Object()));
        // Cards follow the table's order, which lets IsLending use a suit's Id as an index into
        // suitItems.
        suitItems.back()->suitData = suit;
    }
    hand->SetActive(Count(suitItems) > kSuitsInView);
    After(kSettleSeconds, &UISuit::ScroAddLis);
}

void UISuit::OnEnable() {
    for (const auto& item : suitItems) {
        // Owned parts are credited before RefreshItems, so that the cards already show the new
        // progress.
        SuitProgress::CountOwnedParts(*item->suitData);
        item->limitTime->SetText("");
    }
    RefreshItems();

    const auto timed =
        std::find_if(suitItems.rbegin(), suitItems.rend(), [](auto& item) { return SecondsLeft(item) > 0; });
    if (timed != suitItems.rend()) {
        trySuitID = (*timed)->suitData->Id;
        StartRoutine(UpdateRemainTime(*timed));
    }
    AdMgrHelper::ShowAD(ConfigDyncmicClient::ins.EnableSuitAD);
}

void UISuit::mHandMsg(MsgType msg, const Payload& body) {
    BaseActivity::mHandMsg(msg, body);
    if (msg == MsgType::OnClickSuit) HandleSuitSelect(MsgFacade::Read<MsgType::OnClickSuit>(body));
}

void UISuit::RefreshItems() {
    for (const auto& item : suitItems) item->Refresh(item->suitData);
    const auto worn = std::ranges::find_if(suitItems, IsWorn);
    Select(worn == suitItems.end() ? nullptr : *worn);
}

void UISuit::Select(Ref<SuitItem> item) {
    curSelectItem = item;
    for (const auto& other : suitItems) other->UpdateSelectState(item ? item->suitData->name : "");
}

void UISuit::HandleSuitSelect(Ref<SuitItem> item) {
    // Selecting comes first because ReceiveSuit takes its suit from curSelectItem. An earned suit
    // is then just worn, one on trial is worn and offered a video, and any other that can be
    // earned gets the offer alone.
    Select(item);
    if (item->isUnlock || SuitProgress::IsOnTrial(*item->suitData)) SuitProgress::Wear(*item->suitData);
    // While a lent suit's clock runs, a video is offered for earned suits too, and counts toward them.
    if (!SuitProgress::CanBeEarned(*item->suitData)) return;
    if (!item->isUnlock || IsLending()) ReceiveSuit();
}

bool UISuit::IsLending() const {
    // The clock is read afresh, so an id left from an earlier opening, or the initial 0, counts
    // only while that suit's own time runs.
    return HasIndex(suitItems, trySuitID) && SecondsLeft(suitItems[trySuitID]) > 0;
}

void UISuit::ReceiveSuit() {
    // The card and the suit are captured now, since the selection may change before the video
    // ends. The video is counted even if the screen has gone by then; only the display needs it.
    Rewards::OfferVideo({}, [screen = Ref<UISuit>(this), item = curSelectItem, suit = curSelectItem->suitData] {
        SuitProgress::CountVideo(*suit);
        if (screen && screen->IsRunning()) screen->ShowProgress(item);
    });
}

void UISuit::ShowProgress(Ref<SuitItem> item) {
    // The refresh comes first so that isUnlock reflects the video just counted. With a price of 5
    // and 3 paid, the text asks for 2 more.
    RefreshItems();
    const SuitData& suit = *item->suitData;
    const int needed = SuitProgress::PriceOf(suit) - SuitProgress::PaidFor(suit);
    UI_GetSuit->Present(suit.LoadIcon(), item->isUnlock
                                             ? LanguageConfig::Pick(suit.Cname)
                                             : LanguageConfig::Format("可试穿一局，再看{0}个视频即可永久拥有", needed));
}

void UISuit::ScroAddLis() {
    scrollRect->scrolled.Add(this, &UISuit::HandDisplay);
}

void UISuit::HandDisplay() {
    hand->SetActive(false);
    scrollRect->scrolled.Remove({this, &UISuit::HandDisplay});
}

Routine UISuit::UpdateRemainTime(Ref<SuitItem> item) {
    // The time left is computed anew on each pass rather than counted down, so a late wake-up does
    // not add up to an error.
    for (int64_t clockTime; (clockTime = SecondsLeft(item)) > 0;) {
        item->limitTime->SetText(UIShop::FormatTime(static_cast<float>(clockTime)));
        co_await Seconds(1);
    }
    item->limitTime->SetText("");
}
