/*
 * Builds two independent pieces of the match screen, the top bar and the marquee, and returns the
 * component of each. The widgets are made first and then stored in the component's public fields,
 * through which its code reaches them later. Every button of the bar reports to the one
 * TopBar::OnClick, which receives the clicked object.
 */
#include "core/kit/Node.h"
#include "ui/hud/TipServer.h"
#include "ui/hud/TopBar.h"

Ref<TopBar> BuildTopBar(Node parent) {
    const Node root = parent.Group("TopBar", {.anchor = Anchor::TopEdge, .size = {0, 84}});
    const auto bar = root.Add<TopBar>();

    root.Image("Signal", "hud/actions/signal", {Anchor::TopLeft, {12, -6}, {21, 18}});
    bar->pingTxt = root.Label("Ping", {Anchor::TopLeft, {38, -4}, {130, 24}},
                              {.size = 15, .align = Align::Left, .outlined = true});

    const Node row = root.Row("Buttons", {Anchor::TopRight, {-12, -10}, {372, 66}}, {.align = Anchor::Right});
    const auto button = [&](std::string name, std::string_view icon) {
        return row.IconButton(std::move(name), icon, {.size = {66, 66}}).OnClick(bar, &TopBar::OnClick);
    };
    // Being a child of its button, the mark moves and disappears with it.
    const auto offMark = [](Node on) {
        return on.Image("Off", "icons/cross", {Anchor::BottomRight, {4, -2}, {34, 34}});
    };

    bar->microphoneBtn = button("BtnMicrophone", "icons/mic");
    bar->microphoneImg = offMark(bar->microphoneBtn);
    bar->volumeBtn = button("Volume", "icons/speaker");
    bar->volumeImg = offMark(bar->volumeBtn);
    bar->chatBtn = button("BtnChat", "icons/chat");
    bar->shopBtn = button("BtnShop", "icons/shop");
    bar->mapBtn = button("BtnMap", "icons/map");
    // The one button whose handle is not kept: its clicks arrive through OnClick like the others.
    button("BtnOption", "icons/gear");
    return bar;
}

Ref<TipServer> BuildMarquee(Node parent) {
    const Node root = parent.Group("TipServer", {Anchor::Top, {420, -88}, {532, 30}});
    const auto marquee = root.Add<TipServer>();
    marquee->text =
        root.Label("Text", Place::Filling(), {.size = 20, .color = Palette::Sun, .outlined = true, .shrink = false})
            .Hidden();
    return marquee;
}
