// The panel under the figure: what the current item costs, the three ways to get it, and its countdown.

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/screens/Tips.h"
#include "core/screens/UIManager.h"
#include "core/time/LogicTime.h"
#include "lobby/LobbyTexts.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/shop/ShopEquipItem.h"
#include "lobby/shop/UIShop.h"
#include "match/figure/ActorAvatarView.h"
#include "ui/rewards/Rewards.h"

namespace {

/// The qualities whose gold bonus is shown.
constexpr std::array<std::string_view, 4> kTiers{"FFFFFF", "00ACFF", "D900FF", "FF7A00"};

void KeepAndWear(const BaseEquipmentData& item, EquipType type) {
    // With the clock at 0, TakeOffIfExpired no longer takes the item for a grant that has run out.
    LocalDB::SetClockTime(item.name, 0);
    Wardrobe::WearForGood(item.name, type);
}

} // namespace

std::string UIShop::FormatTime(float seconds) {
    // Rounds to whole seconds first, so the parts agree. 90061 seconds are 1 day, with 25 % 24 = 1
    // hour, 1501 % 60 = 1 minute and 1 second left over.
    const int64_t whole = std::llrint(seconds), days = whole / 86400;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return days > 0 ? fmt::format("{:02}{}{}", days, LobbyTexts::kDays.Get(), clock) : clock;
}

void UIShop::GoldBuy() {
    if (!curSelectItem) return;
    const BaseEquipmentData& item = *curSelectItem->data;
    // Checked before anything is unlocked: AddGold stops at 0, so 100 gold would otherwise buy an
    // item for 300.
    if (LocalDB::GetGold() < item.price) return Tips::Refuse("金币不足");

    Wardrobe::Unlock(item, curSelectType);
    KeepAndWear(item, curSelectType);
    Rewards::AddGold(-item.price);
    // Comes last, because it redraws the entry and the panel from what has just been stored.
    AnnounceCurrentItem();
}

void UIShop::WatchAD() {
    if (!curSelectItem) return;
    // Holds the item and its kind rather than reading them later, since the player may change tabs
    // or leave while the video runs. The view then still counts for the item it was started for.
    const auto watched = [shop = Ref<UIShop>(this), item = curSelectItem->data, type = curSelectType] {
        const bool owned = LocalDB::UpdateEquipVideoCount(*item, type, 1);
        if (owned) KeepAndWear(*item, type);
        // The screen is only touched while it is open and still shows that item.
        if (!shop || !shop->isActive || !shop->curSelectItem || shop->curSelectItem->data != item) return;
        owned ? shop->AnnounceCurrentItem() : shop->UpdateItemPanel();
    };
    // The suit screen may change the outfit, so the figure, the list and the panel are all brought
    // up to date.
    const Action catchUp{this, [this] {
                             DressFigure();
                             SwitchToggle(curSelectType);
                         }};
    const Action offerSuits{this, [catchUp] { UIManager::Instance->ShowUI(UiType::Screen, "Suit", {}, {}, catchUp); }};
    // The empty placement keeps OfferVideo from reporting its steps. Skipping the video leads to
    // the suit screen.
    Rewards::OfferVideo({}, watched, offerSuits);
}

void UIShop::GetLimitTime() {
    if (!curSelectItem) return;
    curSelectItem->data->GrantForATime();
    // Not WearForGood: a timed item is worn now but does not become the choice for after a suit
    // trial.
    LocalDB::UpdateSelectEquip(curSelectItem->data->name, curSelectType);
    AnnounceCurrentItem();
}

void UIShop::AnnounceCurrentItem() {
    // Brings clockState up to date, which decides whether the reveal shows the remaining time or
    // no caption.
    curSelectItem->Refresh();
    const auto& item = *curSelectItem->data;
    gainTip->Present(item.LoadIcon(), curSelectItem->clockState ? FormatTime(static_cast<float>(item.RemainTime)) : "",
                     ShopEquipItem::IconPaint(item));
    UpdateItemPanel();
    SyncEquip();
}

void UIShop::UpdateItemPanel() {
    // Ends the countdown of the previous item, which would go on writing its time into the shared
    // label.
    StopRoutines();
    itemPanel->SetActive(static_cast<bool>(curSelectItem));
    if (!curSelectItem) return;

    const BaseEquipmentData& item = *curSelectItem->data;
    // An item on a timed grant counts as open, so it can still be bought while it is worn.
    const bool open = !Wardrobe::IsKept(item, curSelectType);
    const int chips = item.priceType == PriceType::Chip ? LocalDB::GetPetChipCount(item.name, curSelectType) : 0;
    const bool inLobby = XGlobal::gameState == GameState::GameLogin;
    // In a match the scene decides whether videos are offered.
    if (item.priceType != PriceType::Video) {
        videoBtn->SetActive(false);
    } else if (inLobby) {
        videoBtn->SetActive(open);
    }
    goldBtn->SetActive(item.priceType == PriceType::Gold && open);
    getPetChipBtn->SetActive(item.priceType == PriceType::Chip && (!curSelectItem->unlockState || chips != item.price));
    getTimeBtn->Object().SetActive(open); // A kept item is no longer offered for a day.

    goldEuqipText->SetText(std::to_string(item.price));
    videoCountTxt->SetText(fmt::format("{}/{}", LocalDB::GetEquipVideoCount(item.name, curSelectType), item.price));
    petChipText->SetText(fmt::format("{}/{}", chips, item.price));
    ShowClothBonus(item);
    // Dresses the figure in the current item whether or not it may be worn; this is how a locked
    // item is tried on.
    playerView->UpdateView(curSelectItem->data, curSelectType);

    limitTimeUI->SetActive(curSelectItem->clockState);
    if (curSelectItem->clockState) StartRoutine(UpdateRemainTime());
}

void UIShop::ShowClothBonus(const BaseEquipmentData& item) {
    // A tier that cannot be parsed becomes clear. Going through Color also means that kTiers is
    // compared with the spelling of ToHex, not that of the table.
    const Color tier = Color::Parse(item.CnameType).value_or(Color::Clear);
    const bool shown = std::ranges::count(kTiers, tier.ToHex()) > 0;
    clothBonusObj->SetActive(shown);
    clothBonus->SetText(shown ? fmt::format("+{}", item.ClothGoldBonus) : "");
    clothBonus->SetColor(tier.WithAlpha(1));
}

Routine UIShop::UpdateRemainTime() {
    const int64_t overTime = LocalDB::GetClockTime(curSelectItem->data->name);
    // The rest is worked out from the stored end each time, so late wake-ups do not add up. An end
    // at 1000 seen at 997 shows 3 seconds; at 1000 the loop ends.
    for (int64_t clockTime; (clockTime = overTime - Logic::Utils::GetTimestampSeconds()) > 0;) {
        limitTime->SetText(FormatTime(static_cast<float>(clockTime)));
        co_await engine::Seconds(1);
    }
    limitTimeUI->SetActive(false);
    curSelectItem->Refresh();
    // The others are told only if the item really came off.
    if (Wardrobe::TakeOffIfExpired(curSelectType)) SyncEquip();
}
