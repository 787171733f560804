/*
 * Builds the widget tree of the shop and stores the widgets in UIShop's public fields. BuildShop
 * adds the UIShop component before the rest, because the helpers write into it and bind buttons to
 * its methods. No items are filled in here: UIShop creates the entries later, inside the content
 * of scrollRect. Object names are part of the logic, as UIShop::OnClick tells the video button
 * from the close button by BTN_ADV and BTN_CLOSE.
 */
#include "app/global/XGlobal.h"
#include "core/kit/Backdrop.h"
#include "engine/base/Checked.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/shop/ShopEquipItem.h"
#include "lobby/shop/UIShop.h"
#include "match/figure/AvatarLayout.h"

namespace {

// The item list and the colour buttons share this place and the flow below, so that button i lies
// over swatch i. Changing it for one alone would make clicks pick the wrong colour.
const Place kShelf = Place::Filling({30, 92, 22, 32});
// Five entries of 104 with four gaps of 6 take 544 of the 552 that the side insets leave in a
// panel 604 wide.
const FlowLook kShelfFlow{.spacing = 6, .align = Anchor::TopLeft, .columns = 5};

void BuildOffer(Node stage, Ref<UIShop> shop) {
    const Node panel = stage.Group("ItemPanel");
    shop->itemPanel = panel;

    const Node bonus = panel.Image("Bonus", "kit/inset", {Anchor::Bottom, {0, -4}, {250, 44}});
    shop->clothBonusObj = bonus;
    bonus.Label("Name", Place::Filling({16, 0, 88, 0}), {.text = "每局金币加成", .size = 19});
    bonus.Image("Icon", "icons/gold", {Anchor::Right, {-56, 0}, {28, 28}});
    shop->clothBonus = bonus.Label("Text", {Anchor::Right, {-12, 0}, {44, 34}}, {.size = 24, .outlined = true});

    const auto countdown = panel.Counter("LimitTime", "icons/clock", {Anchor::Top, {0, -40}, {190, 40}});
    shop->limitTime = countdown;
    // limitTime is only the text; the object around it is what UpdateItemPanel shows and hides.
    shop->limitTimeUI = countdown.Object().Parent();

    // Wide enough for two buttons: 214 + 12 + 214 is 440 of 460. UpdateItemPanel leaves at most
    // two visible, the timed try and the one that fits the item's price type.
    const Node row = panel.Row("Actions", {Anchor::Bottom, {0, -76}, {460, 66}}, {.spacing = 12});
    const auto action = [&](const char* name, const ButtonLook& look) {
        return row.Button(name, {.size = {214, 66}}, look);
    };
    shop->getTimeBtn =
        action("BTN_TRY", {"限时试穿", Tone::Blue, "icons/clock", 23}).OnClick(shop, &UIShop::GetLimitTime);
    const auto gold = action("BTN_GOLD", {{}, Tone::Green, "icons/gold"}).OnClick(shop, &UIShop::GoldBuy);
    const auto video = action("BTN_ADV", {{}, Tone::Amber, "icons/video"}).OnClick(shop, &UIShop::OnClick);
    shop->goldBtn = gold;
    // The gold and video buttons are built without a caption. UpdateItemPanel writes the price
    // into the first, such as 300, and the views so far into the second, such as 1/3.
    shop->goldEuqipText = gold.Part<Label>("Text");
    shop->videoBtn = video;
    shop->videoCountTxt = video.Part<Label>("Text");

    // As large as the buttons beside it but without a click handler, since it only shows progress.
    // Of its 66 units of height the count takes 34, starting at 4, and the hint 24, starting at
    // 36.
    const Node chips = row.Image("Chips", "kit/inset_dark", {.size = {214, 66}});
    shop->getPetChipBtn = chips;
    chips.Image("Icon", "icons/paw", {Anchor::Left, {10, 0}, {40, 40}});
    shop->petChipText = chips.Label("Text", Place::Filling({52, 4, 8, 28}), {.size = 24, .color = Color::White});
    chips.Label("Hint", Place::Filling({52, 36, 8, 6}),
                {.text = "来自通行证和活动", .size = 15, .color = Palette::Steel});
}

void BuildStage(Node screen, Ref<UIShop> shop) {
    const Node stage = screen.Image("Stage", "shop/fittings/stage", {.at = {-318, 10}});
    const Place standing{.anchor = Anchor::Bottom, .at = {14, 44}, .size = {430, 342}};
    shop->playerView = BuildActorAvatar(stage, "Figure", standing, {AvatarFraming::WithPet, true});
    BuildOffer(stage, shop);
}

void BuildPalette(Node panel, Ref<UIShop> shop) {
    const Node palette = panel.Group("ColorPallete").Hidden();
    shop->ColorPallete = palette;
    const Node grid = palette.Grid("Colors", kShelf, kShelfFlow);
    for (int i = 0; i < engine::Count(XGlobal::Instance->colorDatas); ++i) {
        const auto button = grid.PictureButton("Color" + std::to_string(i), {}, {.size = kShopEntrySize});
        // The index is captured by value, so each button keeps its own colour. The marks are
        // pushed in the same order, which is why ChooseColor can use the colour as an index into
        // colorMarks.
        button.OnClick(shop, [shop, i] { shop->OnColorClick(i); });
        const Node box = button.Image("Box", "kit/check_off", {Anchor::Bottom, {0, 8}, {30, 30}});
        shop->colorMarks.push_back(box.Image("Chosen", "kit/check_on", Place::Filling()).Hidden());
    }
    shop->previewOnlyHint =
        palette.Label("Hint", {Anchor::Bottom, {0, 28}, {540, 36}},
                      {.text = "这里只能试色，进入房间后才能选定颜色", .size = 19, .color = Palette::Faded});
}

void BuildShelves(Node screen, Ref<UIShop> shop) {
    const Node panel = screen.Image("Panel", "kit/panel", {.at = {244, -34}, .size = {604, 548}});
    const Node tabs = panel.Row("Tabs", {Anchor::Top, {0, -26}, {560, 54}}, {.spacing = 6});
    // Four tabs of 133 with three gaps of 6 take 550 of the row's 560.
    const Place tab{.size = {133, 54}};
    shop->HatToggle = tabs.Tab("HatToggle", tab, "帽子", "icons/hat").OnChange(shop, &UIShop::HatToggleValueChange);
    shop->SkinToggle =
        tabs.Tab("SkinToggle", tab, "衣服", "icons/shirt").OnChange(shop, &UIShop::SkinToggleValueChange);
    shop->PetToggle = tabs.Tab("PetToggle", tab, "宠物", "icons/paw").OnChange(shop, &UIShop::PetToggleValueChange);
    // UIShop has no public handler for this tab, so the lambda does the work of OnToggle and
    // ignores the change to off.
    tabs.Tab("ColorToggle", tab, "羽色", "icons/palette").OnChange(shop, [shop](bool on) {
        if (on) shop->OnSwitchClick(EquipType::Color);
    });

    shop->scrollRect = panel.List("Items", kShelf, ListKind::Grid, kShelfFlow);
    // Follows the list, whose swatches its buttons must cover.
    BuildPalette(panel, shop);
}

} // namespace

Ref<UIShop> BuildShop(Node parent) {
    const Node screen = parent.Screen("shop", Palette::Night);
    const auto shop = screen.Add<UIShop>();
    BuildBackdrop(screen, "Room", "shop/room");

    BuildStage(screen, shop);
    BuildShelves(screen, shop);
    shop->ClosetToggle = screen.Tab("ClosetToggle", {Anchor::TopLeft, {24, -14}, {210, 54}}, "我的衣橱", "icons/shop");
    shop->goldText = screen.Counter("Gold", "icons/gold", {Anchor::TopRight, {-104, -20}, {170, 44}});
    screen.PictureButton("BTN_CLOSE", "kit/close", {Anchor::TopRight, {-24, -14}}).OnClick(shop, &UIShop::OnClick);
    shop->gainTip = BuildPrizeReveal(screen, "GainTip");
    return shop;
}
