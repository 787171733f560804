/*
 * Lays out the gold wheel's screen: the wheel with its five wedges on one side, the gold, the two
 * limits and the buttons on the other. BuildGoldWheel creates the component first, then fills its
 * fields as the nodes are made. GoldWheel::Start writes the amounts into these labels, so they
 * carry no text here.
 */
#include <cmath>

#include "core/kit/Motions.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/wheels/GoldWheel.h"
#include "lobby/wheels/WheelLayout.h"

namespace {

constexpr float kWedgeDegrees = 360.0f / GoldWheel::kZones.size();

void BuildZones(Node face, Ref<GoldWheel> wheel) {
    for (size_t i = 0; i < GoldWheel::kZones.size(); ++i) {
        const GoldWheel::Zone& zone = GoldWheel::kZones[i];
        // Rounding finds the wedge that a stop angle falls in, with 72 degrees to a wedge. The
        // stops 10, 240, 60, 120 and 300 give wedges 0, 3, 1, 2 and 4, each used once. A stop may
        // miss its wedge's middle by up to 24 degrees, as 240 does against 216, and must stay
        // under 36 to remain inside it.
        const float middle = kWheelPointerAngle + kWedgeDegrees * std::round(zone.stopAngle / kWedgeDegrees);
        const Node wedge = BuildWedge(face, "Zone" + std::to_string(i), middle);
        // This relies on the order of Multiple, where only Max comes after Quintuple.
        const bool heap = zone.multiple >= GoldWheel::Multiple::Quintuple;
        wedge.Image("Icon", heap ? "shop/fittings/coins" : "icons/gold",
                    {.at = {0, -20}, .size = Vec2(heap ? 62 : 48)});
        // The label's index must be the zone's index in kZones, because Start fills the amounts by
        // it.
        wheel->zoneGoldNums[i] = BuildWedgeAmount(wedge, 30);
    }
}

Widget<Label> BuildLimit(Node side, std::string name, std::string text, float y) {
    const Node row = side.Image(std::move(name), "kit/inset_dark", {.at = {0, y}, .size = {340, 64}});
    row.Label("Name", Place::Filling({20, 0, 160, 0}),
              {.text = std::move(text), .color = Palette::Cream, .align = Align::Left});
    row.Image("Icon", "icons/gold", {Anchor::Right, {-112, 0}, {40, 40}});
    // The amount's label is returned, not the row, since it is the part that changes.
    return row.Label("Text", {Anchor::Right, {-16, 0}, {90, 44}}, {.size = 30, .color = Palette::Sun});
}

} // namespace

Ref<GoldWheel> BuildGoldWheel(Node parent) {
    const Node screen = parent.Screen("GoldWheel");
    const auto wheel = screen.Add<GoldWheel>();
    const Node dialog = screen.Dialog({.size = {920, 570}, .title = "金币大转盘", .dark = true});
    dialog.Add<PopIn>();
    dialog.CloseButton().OnClick(wheel, &GoldWheel::OnBack);

    const Node face = BuildPrizeWheel(dialog, "shop/wheels/golden", {-200, -4});
    wheel->goldWheel = face;
    BuildZones(face, wheel);

    const Node side = dialog.Group("Side", {.at = {236, 0}, .size = {380, 500}});
    side.Image("Bunting", "shop/fittings/bunting", {.at = {0, 204}, .size = {360, 48}});
    wheel->turntableUIGoldNum = side.Counter("Gold", "icons/gold", {.at = {0, 142}, .size = {190, 46}});
    wheel->minGoldWheelNum = BuildLimit(side, "Least", "保底奖励", 66);
    wheel->maxGoldWheelNum = BuildLimit(side, "Most", "最高奖励", -8);
    side.Label("Hint", {.at = {0, -96}, .size = {340, 92}},
               {.text = "转盘停下后看完视频即可领取金币。每局对局后可再转一次。",
                .size = 20,
                .color = Palette::Cream,
                .wrap = true});
    // Both buttons take this one place; SetState shows one and hides the other, and Stop starts
    // out hidden to match State::None.
    const Place button{.at = {0, -196}, .size = {300, 80}};
    wheel->startObj =
        side.Button("Start", button, {.text = "转起来", .textSize = 32}).OnClick(wheel, &GoldWheel::OnStartClick);
    wheel->stopObj = side.Button("Stop", button, {.text = "停！", .tone = Tone::Red, .textSize = 32})
                         .OnClick(wheel, &GoldWheel::OnStopClick)
                         .Hidden();
    wheel->getReward = BuildPrizeReveal(screen, "GetReward");
    return wheel;
}
