/*
 * Builds the notice's objects and wires its buttons to the `VersionBlocker` that runs them.
 */
#include "core/kit/Node.h"
#include "net/lobby/VersionBlocker.h"

Ref<VersionBlocker> BuildVersionBlocker() {
    constexpr int kAboveAllScreens = 1000;
    const Node root = Node::Canvas("VersionBlocker", kAboveAllScreens);
    // The component sits on the root and not on `screen`, because it switches `screen` off in
    // `Start` and on again from `Update`.
    const auto blocker = root.Add<VersionBlocker>();

    const Node screen = root.Screen("Notice");
    blocker->canvas = screen;

    const Node dialog = screen.Dialog({.size = {620, 340}, .title = "提示"});
    dialog.PictureButton("BtnIcon", "heads/head_0", {Anchor::Left, {40, 24}, {128, 128}})
        .OnClick(blocker, &VersionBlocker::OncLICK);
    blocker->txt = dialog.Label("Message", Place::Filling({188, 60, 44, 110}), {.size = 26, .wrap = true});
    dialog.Button("BtnGo", {Anchor::Bottom, {0, 36}, {220, 64}}, {.text = "确定"})
        .OnClick(blocker, &VersionBlocker::OnClickGo);
    // Starts hidden; `Update` shows it if the configuration allows closing.
    blocker->btn_close = dialog.CloseButton().OnClick(blocker, &VersionBlocker::OnClickClose).Hidden();
    return blocker;
}
