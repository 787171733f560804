/*
 * Builds the node tree that UIManager and UIMenuToast work on. BuildMenuLayer returns the root
 * that shakes and zooms, and the menus belong under it because UIManager::Awake looks for them
 * there. BuildMenuToast adds a single menu that holds several layouts, each made by a small
 * builder that returns the UIToastItem through which its text is filled in later. The buttons of
 * the layouts lead to the same two handlers of that menu, so the menu itself keeps track of what
 * an answer means.
 */
#include "social/menus/MenusLayout.h"

#include "engine/resources/Resources.h"
#include "social/menus/MenuUI.h"
#include "social/menus/UIManager.h"
#include "social/menus/UIMenuToast.h"

using ZORP::UIMenuToast, ZORP::UIToastItem;

namespace {

constexpr int kAboveTheScreens = 1;

Ref<UIToastItem> BuildNotice(Node menu, std::string name) {
    const Node plate = menu.Image(std::move(name), "kit/panel_dark", {.at = {0, 82}, .size = {500, 88}});
    const auto item = plate.Add<UIToastItem>();
    item->text = plate.Label("Message", Place::Filling({28, 14, 28, 20}), {.size = 26, .color = Palette::Cream});
    return item;
}

Ref<UIToastItem> BuildQuestion(const Widget<UIMenuToast>& menu, std::string name, std::string okIcon = {}) {
    const Ref<UIMenuToast> toast = menu;
    const Node dialog = menu.Dialog({.size = {540, 300}, .title = "提示"});
    dialog.Object().SetName(std::move(name));
    const auto item = dialog.Add<UIToastItem>();
    // The bottom margin of 108 keeps the text clear of the buttons, which stand 34 above the
    // dialog's edge.
    item->text = dialog.Label("Message", Place::Filling({44, 56, 44, 108}), {.size = 26, .wrap = true});
    dialog.Button("BtnCancel", {Anchor::Bottom, {-110, 34}}, {.text = "取消", .tone = Tone::Plain})
        .OnClick(toast, &UIMenuToast::onClickClose);
    dialog.Button("BtnOk", {Anchor::Bottom, {110, 34}}, {.text = "确定", .icon = std::move(okIcon)})
        .OnClick(toast, &UIMenuToast::onClickOK);
    return item;
}

/// A card at the top edge of the screen, which leaves the lobby usable and the title of a centred dialog readable.
Ref<UIToastItem> BuildOffer(const Widget<UIMenuToast>& menu, std::string name, std::string_view icon,
                            std::string okText) {
    const Ref<UIMenuToast> toast = menu;
    constexpr Vec2 kSize{600, 132};
    constexpr float kFromTheTop = 18; // Room for its close button.
    // The middle pivot makes the card zoom about its centre, so the place is that of the centre:
    // -18 - 132 / 2 = -84, which leaves the top edge 18 below the screen's.
    const Place top{
        .anchor = Anchor::Top, .at = {0, -kFromTheTop - kSize.y / 2}, .size = kSize, .pivot = Vec2{0.5f, 0.5f}};
    const Node card = menu.Image(std::move(name), "kit/panel", top, {.catchesPointer = true});
    const auto item = card.Add<UIToastItem>();
    item->imgHead = card.Image("Head", icon, {Anchor::Left, {26, 3}, {80, 80}});
    item->text =
        card.Label("Message", Place::Filling({120, 18, 196, 24}), {.size = 22, .align = Align::Left, .wrap = true});
    card.Button("BtnOk", {Anchor::Right, {-30, 0}, {156, 60}}, {.text = std::move(okText), .textSize = 24})
        .OnClick(toast, &UIMenuToast::onClickOK);
    card.CloseButton().OnClick(toast, &UIMenuToast::onClickClose);
    return item;
}

Ref<UIToastItem> BuildInvitation(const Widget<UIMenuToast>& menu) {
    const auto item = BuildOffer(menu, "InviteGame", "icons/mail", "加入");
    item->text->style.markup = true;
    return item;
}

Ref<UIToastItem> BuildNewFan(const Widget<UIMenuToast>& menu) {
    const auto item = BuildOffer(menu, "IdolTips", {}, "回关");
    // The message's top margin grows from 18 to 62 to make room for the name, which starts at 24
    // and is 38 high. Both are 600 - 120 - 196 = 284 wide.
    item->text->Frame().SetOffsets({120, 24}, {-196, -62});
    item->txtName = Node(item->Object())
                        .Label("Name", {Anchor::TopLeft, {120, -24}, {284, 38}},
                               {.size = 26, .color = Palette::Coral, .align = Align::Left});
    return item;
}

} // namespace

Node BuildMenuLayer(Node parent) {
    const Node layer = parent.Group("MenuUI");
    const Node root = layer.Group("ShakeRoot");
    const auto manager = layer.Add<ZORP::UIManager>();
    // Must be set before the manager wakes, since its Awake searches below shakeRoot without
    // testing it.
    manager->shakeRoot = root.Frame();
    manager->heads = engine::Resources::LoadFrames("heads/head");
    layer.Add<ZORP::MenuUI>();
    return root;
}

void BuildMenuToast(Node layer) {
    const Node node = layer.Group("UIMenuToast").Hidden();
    node.Add<Canvas>()->order = kAboveTheScreens;
    // UIMenuToast fetches this group from its own object and fades the whole toast through it.
    node.Add<CanvasGroup>();
    const Widget menu(node.Add<UIMenuToast>());
    menu->MenuID = UIMenuToast::MenuType::Toast;
    // Made before the layouts, so that it is drawn behind them.
    menu->bg = node.Screen("Dimmer");
    // UIMenuToast uses the ToastType as an index into this list, so a layout out of place would be
    // shown for the wrong type, and a missing one makes the lookup throw.
    menu->toastObjs = {
        BuildNotice(menu, "Tips1"),
        BuildNotice(menu, "Tips2"),
        BuildQuestion(menu, "Tips3"),
        BuildQuestion(menu, "TipsAd", "icons/video"),
        BuildInvitation(menu),
        BuildQuestion(menu, "LinkTips", "icons/globe"),
        BuildNewFan(menu),
        BuildQuestion(menu, "TipsOkCancel"),
    };
}
