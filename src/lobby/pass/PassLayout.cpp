/*
 * Lays out the pass screen and hands its widgets to UIGataPass, which fills in the changing texts,
 * fills and visibility. BuildGataPass makes the fixed parts once and leaves the track without
 * steps. UIGataPass::Init later calls BuildPassStep for each step, when it has found a running
 * row. The buttons only forward to the screen's methods.
 */
#include "core/kit/Motions.h"
#include "core/kit/Node.h"
#include "lobby/pass/UIGataPass.h"

namespace {

constexpr float kStepWidth = 94;
// Ten steps of 94 make 940. Each step owns an equal share of the bar, which ShowTrack relies on
// when it turns steps into a fill.
constexpr float kTrackWidth = kStepWidth * PassTrack::kSteps;
// Shared by the rail and the stops on it, so that they stay in line.
constexpr float kRailY = -20;

void BuildPrizeCard(Node step, const PassTrack::Prize& prize) {
    const Node card = step.Image("Prize", "kit/cell_selected", {.at = {0, 70}, .size = {118, 128}});
    card.Image("Rays", "kit/rays", {.at = {0, 10}, .size = {104, 104}}, {Palette::Amber}).Add<Spin>();
    card.Image("Icon", {}, {.at = {0, 11}, .size = {86, 86}}, {.keepAspect = true})->SetSprite(prize.Icon());
    // A pet's caption names the chip as well as the loan, as PassTrack gives both for a pet that
    // is not yet owned.
    card.Label("Term", {Anchor::Bottom, {0, 10}, {100, 24}},
               {.text = prize.IsPet() ? "限时+碎片" : "限时使用", .size = 16});
}

UIGataPass::ChipMeter BuildChipMeter(Node dialog, std::string name, float x) {
    const Node meter = dialog.Group(std::move(name), {Anchor::BottomLeft, {x, 118}, {250, 64}});
    // The bar and its text share this place, so the count lies over the bar.
    const Place bar{Anchor::Right, {}, {186, 30}};
    // The order follows the fields of ChipMeter: pet, fill, text. The text takes markup because
    // ShowChips colours the count with tags.
    return {meter.Image("Pet", {}, {Anchor::Left, {}, {64, 64}}, {.keepAspect = true}),
            meter.Bar("Bar", bar, Palette::Plum),
            meter.Label("Text", bar, {.size = 18, .outlined = true, .markup = true})};
}

void BuildButtons(Node dialog, Ref<UIGataPass> pass) {
    // Built without a caption; ShowAdCounts writes it through `closeAdTxt` and disables the button
    // at the day's limit.
    const auto closeAds =
        dialog.Button("CloseAdBtn", {Anchor::BottomLeft, {36, 38}, {300, 68}}, {{}, Tone::Blue, "icons/video", 22});
    pass->closeAdBtn = closeAds.OnClick(pass, [pass] { pass->OnClick(true); });
    pass->closeAdTxt = closeAds.Part<Label>("Text");
    // Passing false asks for a video that only advances the track; true above also counts towards
    // closing the day's adverts.
    dialog
        .Button("VideoBtn", {Anchor::Bottom, {-14, 38}, {300, 68}}, {"看视频前进一步", Tone::Amber, "icons/video", 24})
        .OnClick(pass, [pass] { pass->OnClick(false); });
    // Caption and visibility come from ShowMatchButton, since the button is of use only with an
    // `action` to run.
    const auto match = dialog.Button("MatchBtn", {Anchor::BottomRight, {-36, 36}, {326, 76}}, {.textSize = 32});
    pass->matchBtn = match.OnClick(pass, &UIGataPass::OnClickMatch);
    pass->matchTxt = match.Part<Label>("Text");

    // The names given here must be among those that OnClickOpen accepts; it ignores others.
    dialog.IconButton("ToWheel", "icons/wheel", {Anchor::TopLeft, {34, -24}, {56, 56}}).OnClick(pass, [pass] {
        pass->OnClickOpen("WeekendActivity");
    });
    dialog.IconButton("ToSuits", "icons/shirt", {Anchor::TopLeft, {98, -24}, {56, 56}}).OnClick(pass, [pass] {
        pass->OnClickOpen("Suit");
    });
    dialog.CloseButton().OnClick(pass, &UIGataPass::CloseOnClick);
}

} // namespace

Ref<SceneObject> BuildPassStep(Node track, int index, const PassTrack::Step& step) {
    const std::string number = std::to_string(index + 1);
    // Centres the column in its share, measured from the middle of the track: step 0 lies at 47 -
    // 470 = -423 and step 9 at 423.
    const float x = (static_cast<float>(index) + 0.5f) * kStepWidth - kTrackWidth / 2;
    const Node column = track.Group("Step" + number, {.at = {x, 0}, .size = {kStepWidth, 0}});
    // Steps without a prize, and prizes missing from the tables, have no icon and get no card.
    if (step.prize.Icon()) BuildPrizeCard(column, step.prize);
    column.Image("Stop", "kit/knob", {.at = {0, kRailY}, .size = {42, 42}})
        .Label("Number", Place::Filling({0, 0, 0, 3}), {.size = 20})
        ->SetText(number);

    const Node gold = column.Image("Gold", "kit/cell", {.at = {0, -88}, .size = {84, 88}});
    // The first five steps show the plain gold icon, the later five the coins.
    gold.Image("Icon", index < PassTrack::kSteps / 2 ? "icons/gold" : "shop/fittings/coins",
               {.at = {0, 14}, .size = {44, 44}});
    gold.Label("Amount", {Anchor::Bottom, {0, 9}, {72, 28}}, {.size = 21})->SetText(std::to_string(step.gold));

    const Node claimed = gold.Image("Claimed", "kit/rounded", Place::Filling(3), {Palette::Night.WithAlpha(0.55f)});
    claimed.Image("Tick", "icons/tick", {.at = {0, 12}, .size = {50, 50}}).Add<PopIn>();
    // Starts hidden. ShowTrack switches it by the step's claimed sign, so the caller must keep the
    // result in step order.
    return claimed.Hidden();
}

Ref<UIGataPass> BuildGataPass(Node parent) {
    const Node screen = parent.Screen("GataPass");
    const auto pass = screen.Add<UIGataPass>();
    const Node dialog = screen.Dialog({.size = {1040, 570}, .title = "每日通行证", .dark = true});
    dialog.Add<PopIn>();
    dialog.Label("Hint", {Anchor::Top, {0, -48}, {700, 32}},
                 {.text = "今天每看一个视频就前进一步，每天重新开始", .size = 20, .color = Palette::Cream});

    const Node board = dialog.Image("Board", "kit/inset_dark", {Anchor::Top, {0, -88}, {984, 294}});
    const Node track = board.Group("Track", {.at = {-6, 0}, .size = {kTrackWidth, 0}});
    // Init hangs the steps in here, and shows either this or the empty note, never both.
    pass->trackArea = track;
    pass->slider = track.Bar("Rail", {.at = {0, kRailY}, .size = {kTrackWidth, 28}});
    pass->emptyNote =
        board.Label("Empty", {.size = {800, 40}}, {.text = "这个活动暂未开启", .size = 28, .outlined = true});

    // In the order of `kPetSteps`: the first meter follows the earlier pet of the track, the
    // second the later one.
    pass->chipMeters = {BuildChipMeter(dialog, "ChipsA", 36), BuildChipMeter(dialog, "ChipsB", 304)};
    pass->removeAdTxt = dialog.Label("RemoveAds", {Anchor::BottomRight, {-40, 130}, {420, 40}},
                                     {.size = 20, .color = Palette::Cream, .align = Align::Right, .markup = true});
    BuildButtons(dialog, pass);
    return pass;
}
