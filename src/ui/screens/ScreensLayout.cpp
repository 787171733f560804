/*
 * Builds two notice popups that share one size, one message area and one place for the answer
 * button. The toast keeps its label because the message arrives with each Show, while the offline
 * notice has a fixed text and keeps no widget.
 */
#include "core/kit/Node.h"
#include "ui/screens/UIOffline.h"
#include "ui/screens/UIToast.h"

namespace {

constexpr Vec2 kNoticeSize{560, 320};
const Place kMessage = Place::Filling({44, 60, 44, 110});
const Place kAnswer{Anchor::Bottom, {0, 36}, {220, 64}};

} // namespace

Ref<UIToast> BuildToast(Node parent) {
    const Node screen = parent.Screen("UIToast");
    const auto toast = screen.Add<UIToast>();
    toast->uiType = UiType::Popup;

    const Node dialog = screen.Dialog({.size = kNoticeSize, .title = "提示"});
    toast->text = dialog.Label("Message", kMessage, {.size = 26, .wrap = true});
    dialog.Button("BtnOk", kAnswer, {.text = "确定"}).OnClick(toast, &UIToast::onClickOK);
    dialog.CloseButton().OnClick(toast, &UIToast::onClickClose);
    return toast;
}

Ref<UIOffline> BuildOffline(Node parent) {
    const Node screen = parent.Screen("UIOffline");
    const auto offline = screen.Add<UIOffline>();
    offline->uiType = UiType::Popup;

    const Node dialog = screen.Dialog({.size = kNoticeSize, .title = "提示"});
    dialog.Label("Message", kMessage, {.text = "与对局的连接已断开", .size = 26, .wrap = true});
    // This dialog gets no close button, unlike the toast: the way to the lobby is the one answer
    // it offers.
    dialog.Button("BtnBack", kAnswer, {.text = "返回大厅", .tone = Tone::Blue})
        .OnClick(offline, &UIOffline::OnClickBack);
    return offline;
}
