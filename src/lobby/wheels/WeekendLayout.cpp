/*
 * Builds the weekend wheel's screen: the wheel with its stop button, the side panel with the draw
 * buttons, and the two pages that reveal prizes. The builders store their widgets in the
 * `UIWeekendActivity` they are given, and the buttons call its methods. That component must
 * therefore exist before the rest is built.
 */
#include "core/kit/Motions.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/wheels/UIWeekendActivity.h"
#include "lobby/wheels/WheelLayout.h"
#include "ui/activity/ActivityLayout.h"

namespace {

void BuildWheel(Node dialog, Ref<UIWeekendActivity> wheel) {
    constexpr Vec2 kCentre{-200, -4};
    const Node face = BuildPrizeWheel(dialog, "shop/wheels/lucky", kCentre);
    wheel->pricePool = face;
    // The index is the `Prize` value and picks the zone, the name and the slot in `wedges` alike.
    // A zone from 0 to 120 puts its wedge at 60. One that crosses 0 must be written as 330 to 390,
    // since 330 to 30 would give 180, the opposite side.
    for (int i = 0; i < WeekendDraw::kPrizeKinds; ++i) {
        const auto [from, to] = UIWeekendActivity::kZones[i];
        const Node wedge = BuildWedge(face, "Zone" + std::to_string(i), (from + to) / 2);
        const bool pet = static_cast<WeekendDraw::Prize>(i) == WeekendDraw::Prize::Pet;
        const Place picture = pet ? Place{.at = {0, 6}, .size = {112, 112}} : Place{.at = {0, -18}, .size = {78, 78}};
        wheel->wedges[i] = {wedge.Image("Icon", {}, picture, {.keepAspect = true}), BuildWedgeAmount(wedge, 36)};
    }
    const auto stop = dialog.Button("Stop", {.at = kCentre + Vec2{0, -212}, .size = {250, 78}},
                                    {.text = "停！", .tone = Tone::Red, .textSize = 34});
    stop.Add<PopIn>();
    wheel->pauseObj = stop.OnClick(wheel, &UIWeekendActivity::Pause).Hidden();
}

void BuildSide(Node dialog, Ref<UIWeekendActivity> wheel) {
    const Node side = dialog.Group("Side", {.at = {236, 0}, .size = {380, 500}});
    wheel->couponTxt = side.Counter("Coupons", "icons/coupon", {.at = {0, 204}, .size = {190, 46}});
    const Node board = side.Image("TopPrize", "kit/inset_dark", {.at = {0, 60}, .size = {340, 214}});
    wheel->petImg = BuildPrizeShowcase(board, {}, {.at = {0, 14}, .size = {190, 190}});
    board.Label("Text", {Anchor::Bottom, {0, 10}, {310, 34}}, {.text = "本期大奖", .color = Palette::Sun});

    // Has no caption of its own, because the words share the button with the price. Their inset of
    // 160 clears the counter, which takes 134 and a margin of 16.
    const auto single = side.Button("DrawOne", {.at = {0, -102}, .size = {340, 76}}, {});
    single.OnClick(wheel, &UIWeekendActivity::OnClick);
    single.Label("Name", Place::Filling({20, 0, 160, 5}), {.text = "单抽一次", .size = 26, .outlined = true});
    wheel->priceTxt = single.Counter("Price", "icons/coupon", {Anchor::Right, {-16, 3}, {134, 40}});
    side.Button("DrawTen", {.at = {0, -192}, .size = {340, 76}}, {"看视频十连抽", Tone::Amber, "icons/video"})
        .OnClick(wheel, &UIWeekendActivity::OnClickAD);
}

void BuildTenPage(Node screen, Ref<UIWeekendActivity> wheel) {
    wheel->tenPage = BuildPrizeReveal(screen, "TenPage");
    // Ten cells in five columns make two rows: 5 * 132 + 4 * 14 = 716 of the 740 across, and 2 *
    // 144 + 14 = 302 of the 310 down. More or larger cells need a larger grid.
    const Node grid =
        Node(wheel->tenPage->stage).Grid("Prizes", {.at = {0, 0}, .size = {740, 310}}, {.spacing = 14, .columns = 5});
    for (int i = 0; i < WeekendDraw::kTenDrawCells; ++i) {
        const Node cell = grid.Image("Cell", "kit/cell", {.size = {132, 144}});
        // Appended in the order of the cells, so an index in `awards` is a place in the grid.
        wheel->awards.push_back({cell.Image("award", {}, {.at = {0, 14}, .size = {90, 90}}, {.keepAspect = true}),
                                 cell.Label("amount", {Anchor::Bottom, {0, 12}, {110, 34}}, {.size = 26})});
    }
}

} // namespace

Ref<UIWeekendActivity> BuildWeekendActivity(Node parent) {
    const Node screen = parent.Screen("WeekendActivity");
    const auto wheel = screen.Add<UIWeekendActivity>();
    const Node dialog = screen.Dialog({.size = {920, 570}, .title = "周末幸运转盘", .dark = true});
    dialog.Add<PopIn>();
    wheel->closeBtn = dialog.CloseButton().OnClick(wheel, &UIWeekendActivity::OnBack);

    BuildWheel(dialog, wheel);
    BuildSide(dialog, wheel);
    wheel->singlePage = BuildPrizeReveal(screen, "SinglePage");
    BuildTenPage(screen, wheel);
    return wheel;
}
