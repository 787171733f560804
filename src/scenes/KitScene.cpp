/*
 * Builds one page of sample widgets in a dialog, filled by three helpers that each take the panel
 * and hang their own row or column on it. The helpers share no state and could run in any order.
 * The scene makes the canvas with its `UIManager` first, then the backdrop, the dialog and its
 * widgets, and the toast last. Only the notice button is given a click handler here; the rest is
 * there to be looked at.
 */
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/screens/UIManager.h"
#include "scenes/GameScenes.h"
#include "ui/screens/UIToast.h"

namespace {

void BuildButtons(Node panel) {
    const Node buttons = panel.Row("Buttons", {Anchor::Bottom, {0, 36}, {880, 64}}, {.spacing = 14});
    buttons.Button("Notice", {}, {.text = "提示"}).OnClick(&panel.Object(), [] {
        // Runs at the click and not while the page is built, so the buttons may be made before the
        // toast is.
        UIManager::Instance->ShowToast(LanguageConfig::GetText("嘎！"));
    });
    buttons.Button("Video", {}, {.text = "看视频", .tone = Tone::Amber, .icon = "icons/video"});
    buttons.Button("Locked", {}, {.text = "返回大厅", .tone = Tone::Blue})->SetInteractable(false);
    buttons.IconButton("Shop", "icons/shop", {}, "商店");
}

void BuildControls(Node panel) {
    const Node column = panel.Column("Controls", {Anchor::TopLeft, {50, -60}, {360, 370}}, {.spacing = 14});
    column.Dropdown("Choice", {}, {"简体中文", "繁體中文", "English", "日本語"});
    column.Field("Name", {}, {.hint = "输入昵称", .maxLength = 12});
    column.Slider("Volume", {}, {.value = 0.6f});
    column.CheckBox("Check", {}, "音乐")->SetOn(true);
    column.Bar("Progress", {}, Palette::Sun)->SetFill(0.4f);
    column.Counter("Gold", "icons/gold", {})->SetText("1,250");
}

void BuildShelf(Node panel) {
    const Node tabs = panel.Row("Tabs", {Anchor::TopRight, {-50, -60}, {460, 52}});
    tabs.Tab("Heads", {}, "头像", "icons/smile")->SetOn(true);
    tabs.Tab("Hats", {}, "帽子");

    const Node well = panel.Image("Well", "kit/inset", {Anchor::TopRight, {-50, -120}, {460, 300}});
    const Node cells = well.List("Shelf", Place::Filling(6), ListKind::Grid, {.padding = 8})->content->Object();
    for (int i = 0; i < 16; ++i) {
        const Node cell = cells.PictureButton("Cell" + std::to_string(i), "kit/cell", {});
        // Sixteen cells share twelve pictures: cells 0 to 11 show heads 0 to 11, and cells 12 to
        // 15 show heads 0 to 3 again.
        cell.Image("Head", "heads/head_" + std::to_string(i % 12), Place::Filling(12), {.keepAspect = true});
    }
}

} // namespace

void BuildKitScene() {
    // The first scene of other runs makes it, and it outlives scenes.
    if (!LanguageManager::instance) engine::SceneObject::Create("LanguageManager")->Add<LanguageManager>();
    const Node ui = Node::Canvas("UIRoot");
    ui.Add<UIManager>();
    ui.Solid("Backdrop", Palette::Night);

    const Node panel = ui.Dialog({.size = {960, 550}, .title = "控件一览"});
    BuildControls(panel);
    BuildShelf(panel);
    BuildButtons(panel);
    // On the canvas and after the dialog, so that a notice is drawn over the panel.
    BuildToast(ui);
}
