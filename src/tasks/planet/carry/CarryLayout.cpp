/*
 * Lays out five panels in which something is dragged to its place, and hands the parts to their
 * tasks. Where a drag has a fixed start and goal, the same constants place the parts and the cue,
 * so moving one moves both. Canisters are built one at a time by `BuildCanister`, which relies on
 * the station that `BuildFillOxygenCarrier` has set up. The telescope's sky comes from `BuildSky`,
 * whose scrolling frame the task shares.
 */
#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "tasks/framework/EventData.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/Fittings.h"
#include "tasks/planet/carry/CheckBoardingPass.h"
#include "tasks/planet/carry/CollectSpecimen.h"
#include "tasks/planet/carry/FillOxygenCarrier.h"
#include "tasks/planet/carry/StableWheel.h"
#include "tasks/planet/carry/TelescopeSearchAlien.h"

using namespace engine;

namespace {

constexpr Vec2 kEyepiece{580, 400};
constexpr float kSkyTile = 560;
constexpr int kSkyTiles = 4;

Ref<UiRect> BuildSky(Node eyepiece) {
    eyepiece.Add<Graphic>()->catchesPointer = true;
    // Four tiles of 560 make a sky 2240 on a side, shifted up and left so that the eyepiece looks
    // into its inside rather than at a corner.
    const Node sky = eyepiece.Group("Sky", {Anchor::TopLeft, {-1000, 1050}, Vec2{kSkyTile * kSkyTiles}});
    for (int i = 0; i < kSkyTiles * kSkyTiles; ++i)
        sky.Image("Stars", "tasks/planet/telescope/stars",
                  {Anchor::BottomLeft, kSkyTile * Vec2(i % kSkyTiles, i / kSkyTiles)});
    for (int i = 0; const Vec2& view : TelescopeSearchAlien::targetVectors) {
        // Puts the sight in the middle of the eyepiece when the sky stands at `view`: for a view
        // of (-1000, 1050) it goes to (290, -200) - view = (1290, -1250), and the two add up to
        // the middle again.
        sky.Image(fmt::format("Sight{}", i), fmt::format("tasks/planet/telescope/sight_{}", i),
                  {.anchor = Anchor::TopLeft, .at = kEyepiece * Vec2{0.5f, -0.5f} - view, .pivot = Vec2{0.5f}});
        ++i;
    }
    const auto scroll = eyepiece.Add<ScrollView>();
    scroll->horizontal = true;
    // The task gets the same frame that the scroll view moves, so it can read where the sky has
    // been dragged.
    return scroll->content = sky.Frame();
}

} // namespace

void BuildCheckBoardingPass(Node parent, MissionType type) {
    constexpr Vec2 kWallet{-184, 30}, kScanner{184, -84};
    const auto [task, machine] =
        BuildPanel<CheckBoardingPass>(parent, type, {"tasks/planet/pass/gate", "取出登机牌，翻到背面，再拖到扫描台上"});
    task->detection = machine.Image("Detection", "tasks/planet/pass/refused", {.at = {184, 126}});
    task->redScreen = task->detection->GetSprite();
    task->progressScreen = Resources::LoadSprite("tasks/planet/pass/reading");
    task->greenScreen = Resources::LoadSprite("tasks/planet/pass/accepted");

    // Both buttons share this place, so showing the two together would cover one.
    const Place underWallet{.at = {-184, -156}, .size = {240, 64}};
    task->beginGameBtn =
        machine.Button("BtnBegin", underWallet, {.text = "取出登机牌"}).OnClick(task, &CheckBoardingPass::BeginGame);
    task->flipCardBtn = machine.Button("BtnFlip", underWallet, {.text = "翻到背面", .tone = Tone::Blue})
                            .OnClick(task, &CheckBoardingPass::FlipCard);

    const auto card = machine.Image("Card", "tasks/planet/pass/front", {.at = kWallet}).Hidden();
    task->card = card;
    task->frontCard = card->GetSprite();
    task->backCard = Resources::LoadSprite("tasks/planet/pass/back");
    task->playerHeadImg = card.Image("Head", {}, {.at = {-76, -14}, .size = {66, 66}}, {.keepAspect = true});
    task->playerNameTxt = card.Label("Name", {.at = {44, 6}, .size = {136, 30}}, {.size = 20, .align = Align::Left});
    // Never a duck: the picture must not look like a verdict.
    task->headImgs = {Resources::LoadSprite("figure/whole/goose_head"), Resources::LoadSprite("figure/whole/goose")};

    const auto pass = card.Add<MoveBoardingPass>();
    pass->checkBoarding = task;
    pass->restPosition = kWallet;
    pass->targetTransform = machine.Group("Slot", {.at = kScanner});
    pass->ratio = 0.2f;

    // The cue has a group of its own, so the task can show or hide it as a whole. The group adds
    // no offset, so the machine's coordinates hold inside it.
    const Node cue = machine.Group("DragCue");
    task->dragCue = cue;
    BuildDragCue(cue, {kWallet, kScanner});
}

void BuildCollectSpecimen(Node parent, MissionType type) {
    struct Way {
        Vec2 tray, hollow;
    };
    // The size comes from the task: an entry too many does not compile, while one too few would
    // leave a pair at the origin, with the specimen already on its hollow.
    static constexpr Way kWays[CollectSpecimen::kSpecimens] = {
        {{-270, 100}, {260, -92}}, {{-130, 66}, {96, 88}}, {{-266, -70}, {260, 88}}, {{-126, -110}, {96, -92}}};
    const auto [task, machine] =
        BuildPanel<CollectSpecimen>(parent, type, {"tasks/planet/specimens/bench", "把每件标本拖进形状相同的凹槽"});
    const Node hollows = machine.Group("Pieces");
    for (int i = 0; const Way& way : kWays) {
        const std::string sprite = fmt::format("tasks/planet/specimens/specimen_{}", i);
        // The hollow is the specimen's own picture in translucent black, so the shapes match. It
        // is built first because the specimen needs it as its target.
        const Node hollow =
            hollows.Image(fmt::format("Slot{}", i), sprite, {.at = way.hollow}, {Color::Black.WithAlpha(0.55f)});
        const auto specimen = hollows.Image(fmt::format("Specimen{}", i), sprite, {.at = way.tray}).Add<MoveSpecimen>();
        specimen->targetTransform = hollow;
        specimen->ratio = 0.18f;
        ++i;
    }
    BuildDragCue(machine, {kWays[1].tray, kWays[1].hollow});
}

void BuildFillOxygenCarrier(Node parent, MissionType type) {
    constexpr Vec2 kRack{-240, -56}, kDock{0, -30}, kCrate{250, -56};
    const auto [task, machine] = BuildPanel<FillOxygenCarrier>(
        parent, type, {"tasks/planet/canisters/station", "把气瓶拖到充气口，充满后点击取走"});
    // Rack, dock and crate are children of the shelf, so canisters built under `canistersParent`
    // share their coordinates.
    const Node shelf = machine.Mask("Shelf", Place::Filling(10));
    task->canistersParent = shelf;
    task->startPos = shelf.Group("Rack", {.at = kRack});
    task->targetPos = shelf.Group("Dock", {.at = kDock});
    task->endPos = shelf.Group("Crate", {.at = kCrate});
    BuildDragCue(machine, {kRack, kDock});
}

// `parent` has to stand under the station's panel, and `targetPos` must be set by then, as it is
// read here once. The canister starts at the rack's height, 200 to its left.
Ref<MoveOxygenCarrier> BuildCanister(Node parent) {
    const Node body = parent.Image("Canister", "tasks/planet/canisters/canister", {.at = {-440, -56}});
    const auto canister = body.Add<MoveOxygenCarrier>();
    canister->station = parent.Object().GetInParents<FillOxygenCarrier>();
    canister->targetTransform = canister->station->targetPos;
    canister->hiss = body.Add<AudioSource>("task/spray", AudioOptions{.loop = true});
    canister->bar = BuildLevel(body, "Level", "tasks/planet/canisters/level", {0, -34});
    canister->tapCue = body.Group("Full").Hidden();
    BuildTapCue(canister->tapCue, {10, 0});
    return canister;
}

void BuildStableWheel(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<StableWheel>(parent, type, {"tasks/planet/helm/console", "把舵轮拖回正中央后松手"});
    task->center = machine.Image("Scope", "tasks/planet/helm/scope").Add<EventData>();
    task->wheel = machine.Image("Wheel", "tasks/planet/helm/wheel").Add<EventData>();
    task->radius = 160;
    BuildDragCue(machine, {{}, {}});
}

void BuildTelescopeSearchAlien(Node parent, MissionType type) {
    constexpr Vec2 kMiddle{-104, 4};
    const auto [task, machine] = BuildPanel<TelescopeSearchAlien>(
        parent, type, {"tasks/planet/telescope/body", "拖动星空，顺着箭头找到目标，让它停在准星里"});
    task->bgTarget = BuildSky(machine.Mask("Eyepiece", {.at = kMiddle, .size = kEyepiece}));
    machine.Image("Rim", "tasks/planet/telescope/rim", {.at = kMiddle});
    task->reticle = machine.Image("Reticle", "tasks/planet/telescope/reticle", {.at = kMiddle});
    task->exposure = machine.Image("Exposure", "tasks/planet/telescope/exposure", {.at = kMiddle});
    task->exposure->fillFrom = FillFrom::Clockwise;

    // The arrow sits 130 to the right of the group's place, so turning the group carries it round
    // the reticle at a fixed distance.
    const Node needle = machine.Group("Needle", {.at = kMiddle, .size = {2, 2}});
    needle.Image("Arrow", "tasks/planet/telescope/arrow", {.at = {130, 0}});
    task->needle = needle;

    machine.Label("Caption", {.at = {306, 150}, .size = {150, 30}}, {.text = "寻找目标", .size = 22});
    task->target = machine.Image("Wanted", "tasks/planet/telescope/sight_0", {.at = {306, 50}});
    // The same pictures as the sights in the sky, in the same numbering, so an index into
    // `targetVectors` fits both.
    task->targetImages = Resources::LoadFrames("tasks/planet/telescope/sight");
    // A leftward drag from (16, -116) to (-224, -116), 120 below the reticle's centre.
    BuildDragCue(machine, {kMiddle + Vec2{120, -120}, kMiddle + Vec2{-120, -120}});
}
