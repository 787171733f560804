// The hider's drawer of disguises.

#include <algorithm>

#include <fmt/core.h>

#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/screens/Tips.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "match/actor/Actor.h"
#include "match/player/PlayerController.h"
#include "net/battle/BattleServer.h"
#include "ui/hud/HudLayout.h"
#include "ui/hud/InputContent.h"

using namespace engine;

namespace {

constexpr int kGoldRerolls = 3;

// Holds from the fourth reroll on, once the three for gold are used up: 3 so far costs 2 coupons,
// 4 costs 4 and 5 costs 6.
int CouponsForReroll(int rerollsSoFar) {
    return 2 * rerollsSoFar - 4;
}

// Checks and pays in one step. A balance equal to the price is enough; a smaller one stays
// untouched, shows a tip and returns false, so callers must stop there.
bool PayGold(int price) {
    const bool enough = LocalDB::GetGold() >= price;
    enough ? LocalDB::SetGold(LocalDB::GetGold() - price) : Tips::Refuse("金币不足");
    return enough;
}

bool PayCoupons(int price) {
    const bool enough = LocalDB::GetCouponNum() >= price;
    enough ? LocalDB::SetCouponNum(LocalDB::GetCouponNum() - price) : Tips::Refuse("奖券不足");
    return enough;
}

} // namespace

void InputContent::GeneralBox() {
    changeDatas = XGlobal::Instance->allChangeDatas().GetCurrDmmChangeData();
    goldBox.clear();
    couponBox.clear();
    // The boxes hold indices into `changeDatas` and must be refilled whenever that table is
    // replaced. Walking backwards puts later entries first: Gold, Coupon, Gold gives `goldBox` 2,
    // 0 and `couponBox` 1.
    for (int i = static_cast<int>(changeDatas.size()) - 1; i >= 0; --i) {
        if (changeDatas[i].type == ChangeDataType::Gold) goldBox.push_back(i);
        if (changeDatas[i].type == ChangeDataType::Coupon) couponBox.push_back(i);
    }
    DealDisguises();
    ShowRerollPrice();
}

std::vector<int> InputContent::RandomIndex(int count) const {
    // Each free choice comes from a stretch of its own, so no two are the same.
    std::vector<int> places;
    // The last stretch takes the remainder. For 20 disguises a stretch is 3, so five choices cover
    // 0 to 14 and the sixth covers 15 to 19. This needs at least `random_Num` disguises.
    const int stretch = count / random_Num;
    for (int i = 0; i < random_Num; ++i)
        places.push_back(Random().Range(i * stretch, i + 1 < random_Num ? (i + 1) * stretch : count));

    const int coupons = static_cast<int>(couponBox.size());
    const int place = Random().Range(0, coupons);
    const bool onOffer = std::ranges::count(buttons, place, &Offer::index) > 0;
    places.push_back(onOffer && coupons > 0 ? (place + 1) % coupons : place);
    return places;
}

void InputContent::DealDisguises() {
    const std::vector<int> places = RandomIndex(static_cast<int>(goldBox.size()));
    for (size_t i = 0; i < buttons.size(); ++i) {
        Offer& offer = buttons[i];
        const std::vector<int>& box = offer.isCoupon ? couponBox : goldBox;
        offer.cell->Object().SetActive(!box.empty());
        if (box.empty()) continue;
        // Turns a place in the box into an index of `changeDatas`. Places pair with `buttons` by
        // position, so the free offers must come first and the coupon offer last.
        offer.index = box.at(places.at(i));
        offer.picture->SetSprite(changeDatas.at(offer.index).sprite);
        offer.picture->Object().SetLocalScale(0.4f);
        Tween::Scale(offer.picture->Object(), 1, 0.25f).Ease(Ease::OutBack);
    }
    MarkWornDisguise();
}

void InputContent::MarkWornDisguise() {
    const int worn = PlayerController::Instance->changeIndex;
    // If a new deal leaves out the worn disguise, no cell is highlighted.
    for (const Offer& offer : buttons) offer.cell->SetSprite(offer.index == worn ? "kit/cell_selected" : "kit/cell");
}

void InputContent::ChooseDisguise(size_t slot) {
    const Offer& offer = buttons.at(slot);
    PlayerController& player = *PlayerController::Instance;
    if (offer.isCoupon) {
        const bool affordable = LocalDB::GetCouponNum() >= kDisguiseCoupons;
        // A repeat is refused before anything is paid. A player short of coupons skips this test
        // and gets the refusal from `PayCoupons` instead.
        if (affordable && offer.index == player.changeIndex) return Tips::Refuse("请勿重复购买");
        if (!PayCoupons(kDisguiseCoupons)) return;
    }
    player.actor->SetState(ActorState::Morph);
    player.actor->view->SetMorph(changeDatas.at(offer.index).sprite);
    // Has to be set before `MarkWornDisguise`, which highlights by it.
    player.changeIndex = offer.index;
    BattleServer::ins->SendWuKong(offer.index);
    MarkWornDisguise();
    Audio::Play("task/poof");
}

void InputContent::RandomBox() {
    // The price depends on the rerolls made before this one, as `ShowRerollPrice` displayed it. If
    // payment fails, the offers and the count stay as they are.
    if (!(buy_Num < kGoldRerolls ? PayGold(random_BuyCount) : PayCoupons(CouponsForReroll(buy_Num)))) return;
    ++buy_Num;
    DealDisguises();
    ShowRerollPrice();
    Audio::Play("ui/coin");
}

void InputContent::ShowRerollPrice() {
    const bool forGold = buy_Num < kGoldRerolls;
    gold->SetSprite(forGold ? "icons/gold" : "icons/coupon");
    toRandomNeed->SetText(std::to_string(forGold ? random_BuyCount : CouponsForReroll(buy_Num)));
    goldBuyNum->Object().SetActive(forGold);
    // Counts down 3, 2, 1 and is hidden once rerolls cost coupons.
    goldBuyNum->SetText(fmt::format("{}：{}", LanguageConfig::GetText("剩余次数"), kGoldRerolls - buy_Num));
}

void InputContent::SwitchDrawer() {
    isOpent = !isOpent;
    // Moves along x alone and keeps the drawer's height.
    morth->SetAnchoredPosition(
        {isOpent ? HudPlaces::kDrawerOpen : HudPlaces::kDrawerShut, morth->AnchoredPosition().y});
    drawerArrow->SetSprite(isOpent ? "icons/left" : "icons/right");
}
