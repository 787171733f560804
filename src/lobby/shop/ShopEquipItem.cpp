/*
 * Draws one entry of the shop list and turns clicks on it into messages. BuildShopEquipItem makes
 * the widgets once; UpdateData then fills the entry with an item, or ShowColor with a colour
 * swatch. UIShop reuses entries between tabs, so both also clear markers the other mode can leave
 * behind. Refresh reads data and type, so it may only run after UpdateData: on a swatch data is
 * null.
 */
#include "lobby/shop/ShopEquipItem.h"

#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/bus/MsgFacade.h"
#include "core/kit/Node.h"
#include "match/figure/FigureArt.h"

namespace {

const Place kIconPlace{.at = {0, 14}, .size = {80, 80}};
constexpr float kTakenAlpha = 0.5f;

} // namespace

void ShopEquipItem::UpdateData(Wardrobe::Item row, EquipType kind) {
    data = std::move(row);
    type = kind;
    Object().SetName(data->name);
    // The entry may last have been a swatch, tinted, half transparent and crossed out.
    img->SetColor(Color::White);
    forkImg->SetActive(false);

    const auto layout = XGlobal::Instance->GetHatIconData(data->name);
    // A row without a layout of its own gets the default place, which also undoes the size left by
    // an earlier row.
    img->Frame().SetSize(layout ? layout->shopItemSize : kIconPlace.size);
    img->Frame().SetAnchoredPosition(layout ? layout->shopItemAnchor : kIconPlace.at);
    Refresh();
}

void ShopEquipItem::ShowColor(int index) {
    data = nullptr;
    type = EquipType::Color;
    colorIdx_ = index;
    Object().SetName("Swatch" + std::to_string(index));
    for (const auto& marker : {priceTag, ownedTag, lockImg, clockImg}) marker->SetActive(false);
    tierGlow->SetColor(Color::Clear);
    img->SetSprite("shop/fittings/swatch");
    img->Frame().SetSize(kIconPlace.size);
    img->Frame().SetAnchoredPosition(kIconPlace.at);
    SetTaken(false);
    UpdateSelectState();
}

void ShopEquipItem::SetTaken(bool taken) {
    forkImg->SetActive(taken);
    // The tint comes from colorIdx_, so ShowColor has to set that first.
    img->SetColor(XGlobal::Instance->GetColorData(colorIdx_).bodyColor.WithAlpha(taken ? kTakenAlpha : 1));
}

void ShopEquipItem::Refresh() {
    unlockState = data->IsAvailable(type);
    clockState = data->IsOnTimedGrant(type);
    // An item on a timed grant can be worn but is not kept: it shows the clock and still its
    // price. A locked one shows the lock and its price, a kept one only the owned tag.
    const bool kept = unlockState && !clockState;

    img->SetSprite(data->LoadIcon());
    img->material = IconPaint(*data);
    // A tier that is no valid colour glows white.
    tierGlow->SetColor(Color::Parse(data->CnameType).value_or(Color::White).WithAlpha(0.55f));
    ValueNumber->SetText(std::to_string(data->price));
    ValueIcon->SetSprite(XGlobal::GetValueSprite(data->priceType));
    priceTag->SetActive(!kept);
    ownedTag->SetActive(kept);
    clockImg->SetActive(clockState);
    lockImg->SetActive(!unlockState);
}

engine::Material ShopEquipItem::IconPaint(const BaseEquipmentData& item) {
    return FigureArt::ItemMaterial(&item, LocalDB::GetColorIdx());
}

void ShopEquipItem::UpdateSelectState() {
    Select(colorIdx_ == LocalDB::GetColorIdx());
}

void ShopEquipItem::OnClick() {
    // The selected entry and a colour taken by another player ignore clicks; the cross itself
    // serves as the flag for the latter.
    if (!equipFlag && !forkImg->IsActive()) MsgFacade::SendMsg(MsgType::UIClickEquipItem, this);
}

void ShopEquipItem::Select(bool selected) {
    equipFlag = selected;
    select->SetActive(selected);
}

Ref<ShopEquipItem> BuildShopEquipItem(Node list) {
    const auto cell = list.PictureButton("Entry", "kit/cell", {.size = kShopEntrySize});
    const auto item = cell.Add<ShopEquipItem>();
    cell.OnClick(item, &ShopEquipItem::OnClick);

    item->select = cell.Image("Selected", "kit/cell_selected", Place::Filling());
    item->tierGlow = cell.Image("Tier", "kit/glow", {.at = kIconPlace.at, .size = {100, 100}});
    item->img = cell.Image("Icon", {}, kIconPlace, {.keepAspect = true});

    // The price and the owned tag share this place, since Refresh shows just one of them.
    const Place foot{Anchor::Bottom, {0, 11}, {84, 26}};
    const Node price = cell.Group("Price", foot);
    item->priceTag = price;
    item->ValueIcon = price.Image("Icon", {}, {Anchor::Left, {2, 0}, {26, 26}});
    item->ValueNumber = price.Label("Text", Place::Filling({28, 0, 0, 0}), {.size = 20});
    item->ownedTag = cell.Label("Owned", foot, {.text = "已经拥有", .size = 17, .color = Palette::Faded});

    const Place corner{Anchor::TopRight, {-3, -4}, {28, 28}};
    item->lockImg = cell.Image("Lock", "icons/lock", corner);
    item->clockImg = cell.Image("Clock", "icons/clock", corner);
    item->forkImg = cell.Image("Taken", "icons/cross", {.at = kIconPlace.at, .size = {56, 56}});
    return item;
}
