/*
 * Runs the shop screen: its tabs, list, figure and colour choice. SwitchToggle refills the pooled
 * entries for a tab, finds the worn one and redraws the offer panel. A click on an item returns as
 * a UIClickEquipItem message, is stored if the item may be worn, and is passed on by SyncEquip. A
 * click on a colour only changes the figure and asks the server; ReplaceEquip later leads to
 * ConfirmColors, which stores the colour the local player really has. curSelectType decides which
 * table, slot and server message these steps use.
 */
#include "lobby/shop/UIShop.h"

#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/kit/Node.h"
#include "engine/base/Checked.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "lobby/shop/ShopEquipItem.h"
#include "match/actor/Actor.h"
#include "match/figure/ActorAvatarView.h"
#include "net/battle/BattleServer.h"

using namespace engine;

namespace {

/// The list has been arranged by then.
constexpr float kCentringDelay = 0.01f;
constexpr float kCentringSeconds = 0.001f;

/// Bit i is set when a player in the room has colour i.
int ColorsInRoom() {
    // Unsigned, because colour 31 sets the top bit. Players with colours 0 and 3 give binary 1001,
    // that is 9. An index outside 0 to 31 has no bit, and shifting by it would be undefined.
    unsigned mask = 0;
    for (const auto& actor : Scenes::FindAllOfType<Actor>()) {
        if (actor->colorIdx >= 0 && actor->colorIdx < 32) mask |= 1u << actor->colorIdx;
    }
    return static_cast<int>(mask);
}

void Wiggle(SceneObject& figure) {
    // A wiggle still running would otherwise go on changing the scale along with the new one.
    Tween::KillAll(figure);
    figure.SetLocalScale({1.06f, 0.92f});
    Tween::Scale(figure, 1, 0.6f).Ease(Ease::OutElastic);
}

} // namespace

void UIShop::Show(const Payload& data, Action showAction, Action onHide) {
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    ClosetToggle->SetOn(true);
    goldText->SetText(std::to_string(LocalDB::GetGold()));
    // Also sets colorInt, which SyncEquip sends along with each later change of equipment.
    ChooseColor(LocalDB::GetColorIdx());
    DressFigure();
    // Called directly, because OnSwitchClick does nothing when the hat tab is already current, as
    // it is on the first showing. By the time the toggle is turned on below, the type matches, so
    // its handler does not fill the list twice.
    SwitchToggle(EquipType::Hat);
    HatToggle->SetOn(true);
}

void UIShop::OnClick(SceneObject& go) {
    if (go.Name() == "BTN_ADV") WatchAD();
    if (go.Name() == "BTN_CLOSE") OnBack();
}

void UIShop::mHandMsg(MsgType msg, const Payload& body) {
    BaseUI::mHandMsg(msg, body);
    const bool onColors = curSelectType == EquipType::Color;
    if (msg == MsgType::StartGame) OnBack();
    // Swatches send this message too, but they carry no data for HandleEquipClick to read.
    if (msg == MsgType::UIClickEquipItem && !onColors)
        HandleEquipClick(MsgFacade::Read<MsgType::UIClickEquipItem>(body));
    // Only on the colour tab are the entries swatches that can be crossed out; SetColor catches up
    // when the tab is opened later.
    if (msg == MsgType::ReplaceEquip && onColors) ConfirmColors(MsgFacade::Read<MsgType::ReplaceEquip>(body));
    if (msg == MsgType::GoldBuy) goldText->SetText(std::to_string(LocalDB::GetGold()));
}

void UIShop::OnToggle(EquipType type, bool on) {
    if (on) OnSwitchClick(type);
}

void UIShop::OnSwitchClick(EquipType type) {
    if (type != curSelectType) SwitchToggle(type);
}

void UIShop::SwitchToggle(EquipType type) {
    curSelectType = type;
    // Dropped before the refill, since the same pooled entry may stand for another item
    // afterwards.
    curSelectItem = nullptr;
    ColorPallete->SetActive(type == EquipType::Color);
    if (type == EquipType::Color) {
        SetColor();
    } else {
        SetEquip(LocalDB::GetSelectEquip(type));
    }
    scrollRect->ScrollToTop();
    After(kCentringDelay, &UIShop::Location);
    // Comes after the fill, which sets curSelectItem; on the colour tab that stays empty and the
    // panel is hidden.
    UpdateItemPanel();
}

void UIShop::DressFigure() {
    playerView->UpdateView(Wardrobe::Worn(EquipType::Skin), Wardrobe::Worn(EquipType::Hat),
                           Wardrobe::Worn(EquipType::Pet));
}

// Adds entries up to the count and hides the surplus. Going from 40 hats to 12 pets creates none
// and hides 28.
void UIShop::ExtendItems(int count) {
    while (Count(shopItems) < count)
        shopItems.push_back(Instantiate(BuildShopEquipItem, scrollRect->content->Object()));
    for (int i = 0; i < Count(shopItems); ++i) shopItems[i]->Object().SetActive(i < count);
}

void UIShop::SetEquip(const std::string& curEquipName) {
    const std::vector<Wardrobe::Item> equips = Wardrobe::Rows(curSelectType);
    ExtendItems(Count(equips));
    for (int i = 0; i < Count(equips); ++i) {
        shopItems[i]->UpdateData(equips[i], curSelectType);
        shopItems[i]->UpdateSelectState(curEquipName);
        // If the stored name is not in the table, nothing is selected, and both the centring and
        // the offer panel do without an item.
        if (shopItems[i]->equipFlag) curSelectItem = shopItems[i];
    }
}

void UIShop::Location() {
    if (curSelectItem) CenterOnItem(*curSelectItem->Object().Get<UiRect>());
}

// Brings the top of the entry to the top of the view, as far as the list can scroll.
void UIShop::CenterOnItem(const UiRect& target) {
    const auto topMiddle = [](const Rect& rect) { return Vec2{(rect.min.x + rect.max.x) / 2, rect.max.y}; };
    const Rect view = scrollRect->Object().Get<UiRect>()->ScreenBounds();
    // Positive when the entry lies below the top of the view. With an entry 100 below and 400 of
    // the content hidden, a position of 1 becomes 1 - 100 / 400 = 0.75; the clamp stops at the
    // ends of the list.
    const Vec2 step = topMiddle(view) - topMiddle(target.ScreenBounds());
    const Vec2 hidden = scrollRect->content->ScreenBounds().Size() - view.Size();
    Vec2 to = scrollRect->NormalisedPosition();
    for (const int axis : {0, 1}) {
        if (hidden[axis] > 0) to[axis] = Clamp01(to[axis] - step[axis] / hidden[axis]); // Else it all fits.
    }
    Tween::Property(scrollRect, &ScrollView::NormalisedPosition, &ScrollView::SetNormalisedPosition, to,
                    kCentringSeconds);
}

// An item that may not be worn is only tried on the figure.
void UIShop::HandleEquipClick(Ref<ShopEquipItem> item) {
    const std::string& name = item->data->name;
    // A timed grant may have run out since the list was filled, and the choice below depends on
    // unlockState.
    item->Refresh();
    if (item->unlockState) {
        Wardrobe::WearForGood(name, curSelectType);
    } else if (Wardrobe::IsOnTrial(name, curSelectType)) {
        // Stored as worn now, but not through WearForGood, which would also make it the choice for
        // after the trial.
        LocalDB::UpdateSelectEquip(name, curSelectType);
    }

    // The same call with the clicked name deselects the old entry and selects the new one.
    if (curSelectItem) curSelectItem->UpdateSelectState(name);
    item->UpdateSelectState(name);
    curSelectItem = item;
    UpdateItemPanel();
    Wiggle(playerView->Object());
    // Must follow the storing, because SyncEquip sends what LocalDB holds. For an item only tried
    // on, that is still the old one.
    SyncEquip();
}

void UIShop::SyncEquip() {
    if (XGlobal::gameState == GameState::GameLogin) return;
    if (const auto server = BattleServer::ins) {
        const XGlobal& tables = *XGlobal::Instance;
        const auto worn = [this] { return LocalDB::GetSelectEquip(curSelectType); };
        server->SendChangeColor(colorInt);
        if (curSelectType == EquipType::Skin) server->SendChangeSkin(tables.GetSkinIdxByName(worn()));
        if (curSelectType == EquipType::Hat) server->SendChangeHat(tables.GetHatIdxByName(worn()));
        if (curSelectType == EquipType::Pet) server->SendChangePet(tables.GetPetIdxByName(worn()));
    }
    // A colour is not announced here, as it has not been confirmed yet.
    if (curSelectType != EquipType::Color) MsgFacade::SendMsg(MsgType::EquipChange);
}

void UIShop::SetColor() {
    const int count = Count(XGlobal::Instance->colorDatas);
    ExtendItems(count);
    for (int i = 0; i < count; ++i) shopItems[i]->ShowColor(i);
    previewOnlyHint->SetActive(XGlobal::gameState == GameState::GameLogin);
    ConfirmColors(ColorsInRoom());
}

// Nothing is stored until the match confirms the colour.
void UIShop::OnColorClick(int index) {
    ChooseColor(index);
    Wiggle(playerView->Object());
    SyncEquip();
}

void UIShop::ChooseColor(int index) {
    colorInt = index;
    for (int i = 0; i < Count(colorMarks); ++i) colorMarks[i]->SetActive(i == index);
    playerView->SetColor(index);
}

void UIShop::ConfirmColors(int takenMask) {
    const Ref<Actor> player = Actor::Local();
    // Without a local player there is no confirmed colour to show or store.
    if (!player) return;

    const int own = player->colorIdx;
    // Stored before the loop, as UpdateSelectState compares each swatch with the stored colour.
    if (own != LocalDB::GetColorIdx()) LocalDB::UpdateColorIdx(own);
    // Takes back a choice that the match did not grant.
    ChooseColor(own);
    for (int i = 0; i < Count(XGlobal::Instance->colorDatas); ++i) {
        // The mask includes the player's own colour, which must not be crossed out. With own
        // colour 2 and mask 12, binary 1100, only colour 3 is.
        shopItems[i]->SetTaken(i != own && i < 32 && (takenMask >> i & 1));
        shopItems[i]->UpdateSelectState();
    }
}
