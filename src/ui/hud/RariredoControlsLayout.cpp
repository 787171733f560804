/*
 * Lays out the controls of a Rariredo round and stores them in InputContent, which drives them
 * afterwards. BuildRariredoControls is the way in and calls one builder for each group: status
 * bar, lives, seeker's buttons, hider's lock and disguise drawer. It has to run before
 * InputContent::InitRound, which switches those groups on or off by role. Both sides' controls are
 * therefore built for every player.
 */
#include "core/kit/Motions.h"
#include "core/kit/Node.h"
#include "engine/resources/Resources.h"
#include "protocol/MatchRules.h"
#include "ui/hud/HudLayout.h"
#include "ui/hud/InputContent.h"

namespace {

using Hud = Ref<InputContent>;

constexpr float kEdge = 12;
// The bar above starts at -32 and is 58 high, so it ends at -90; this leaves a gap of 8. The lives
// and the drawer share the offset, one being for seekers and the other for hiders.
constexpr float kUnderStatus = -98;
constexpr float kDrawerWidth = 228;
constexpr float kCell = 64;

void BuildStatus(Node panel, const Hud& hud) {
    const Node bar =
        panel.Image("RoundStatus", "kit/rounded", {Anchor::TopLeft, {kEdge, -32}, {330, 58}}, {Palette::Plate});
    // Places an icon 44 wide at x and its label 4 units after it. The hiders' icon at 134 puts
    // their label at 182, and with a width of 44 it ends at 226, just short of the seekers' icon
    // at 230. The name is moved only in the second call, because the first still reads it.
    const auto figure = [&](std::string name, std::string_view icon, float x, Vec2 room, float size) {
        bar.Image(name + "Icon", icon, {Anchor::Left, {x, 0}, {44, 44}}, {.keepAspect = true});
        return bar.Label(std::move(name), {Anchor::Left, {x + 48, 0}, room},
                         {.size = size, .color = Color::White, .align = Align::Left});
    };
    hud->countDown = figure("CountDown", "icons/clock", 8, {72, 52}, 36);
    // Gives the clock a figure to show until the first CountDown, which comes half a second after
    // hiding begins.
    hud->countDown->SetText(std::to_string(static_cast<int>(MatchRules::kHideTime)));
    hud->disguiserLiveNum = figure("Hiders", "roles/NoOccupation", 134, {44, 40}, 24);
    hud->searcherLiveNum = figure("Seekers", "roles/Duck", 230, {44, 40}, 24);
    hud->explain = panel.Label("Explain", {Anchor::Top, {0, -41}, {440, 40}},
                               {.size = 26, .color = Palette::Sun, .outlined = true});
}

void BuildLives(Node panel, const Hud& hud) {
    const Node lives =
        panel.Image("Lives", "kit/rounded", {Anchor::TopLeft, {kEdge, kUnderStatus}, {236, 54}}, {Palette::Plate});
    hud->hitPoint = lives;
    // Stays hidden until StartKillTime lights it for a seeker.
    hud->heartGlow = lives.Image("Shielded", "kit/rounded", Place::Filling(3), {Palette::Sun}).Hidden();
    const Node row = lives.Row("Hearts", Place::Filling(), {.spacing = 2});
    for (int i = 0; i < InputContent::kHearts; ++i) {
        const Node socket = row.Image("Heart", "icons/heart", {.size = {42, 42}}, {Palette::Night});
        // The dark socket stays while the red heart on top is drained. LoseHalfAHeart finds hearts
        // by their place in this list, so they must be added in the order of the row.
        hud->heartImg.push_back(socket.Image("redHeart", "icons/heart", Place::Filling()));
    }
}

void BuildSeekerButtons(Node panel, const Hud& hud) {
    const Node group = panel.Group("Searcher");
    hud->searcher = group;
    // Takes the same place as the lock button in BuildLock. The two never meet, since InitRound
    // shows only one of the groups.
    hud->btnSearch = BuildAction(group, "BtnSearch", "rariredo/actions/search", "搜查", HudPlaces::kUse)
                         .OnClick(hud, &InputContent::OnClick);
    // A copy of the button's own place with only the size changed, so the cooldown disc follows if
    // kUse moves.
    Place face = HudPlaces::ActionButton(HudPlaces::kUse);
    face.size = {110, 110};
    hud->CDImage = group.Image("SearchCoolDown", "kit/disc", face, {Palette::Ink.WithAlpha(0.55f)});
    hud->CDImage->fillFrom = engine::FillFrom::Anticlockwise;
    // An empty disc means that the search is ready; KillCD fills it and drains it again.
    hud->CDImage->SetFill(0);
    const Node note = Node(hud->btnSearch->Object())
                          .Label("Free", {Anchor::Top, {0, 10}, {130, 30}, {}, Vec2{0.5f, 1}},
                                 {.text = "无冷却", .size = 20, .color = Palette::Sun, .outlined = true});
    note.Add<Sway>(5, 0.8f);
    // The note belongs to the search button and so vanishes with the seeker's group. StartKillTime
    // reveals it.
    hud->CDTxt = note.Hidden().Object().Get<Label>();
}

void BuildLock(Node panel, const Hud& hud) {
    const Node group = panel.Group("Camouflage");
    hud->camouflage = group;
    // Built without a caption, because ShowLock writes the text that fits the current state.
    const Node lock = BuildAction(group, "BtnCamouflage", "rariredo/actions/unlocked", "", HudPlaces::kUse)
                          .OnClick(hud, &InputContent::OnClick);
    hud->btnCamouflage = lock.Object().Get<Image>();
    hud->lockTxt = lock.Part<Label>("Text");
    hud->lockImg = engine::Resources::LoadSprite("rariredo/actions/locked");
    // The button is built with the unlocked picture, so that one is taken from it here, before
    // ShowLock can replace it.
    hud->unlockImg = hud->btnCamouflage->GetSprite();
}

Node BuildOffer(Node parent, const Hud& hud, const Place& place, bool isCoupon) {
    // Read before the push at the end, so it equals the index the new entry will get. The click
    // handler keeps its own copy and hands it to ChooseDisguise.
    const size_t slot = hud->buttons.size();
    const Node cell =
        parent.PictureButton("Disguise" + std::to_string(slot), "kit/cell", place).OnClick(hud, [hud, slot] {
            hud->ChooseDisguise(slot);
        });
    const Place middle{.size = Vec2(kCell - 12)};
    hud->buttons.push_back(
        {cell.Object().Get<Image>(), cell.Image("Picture", "", middle, {.keepAspect = true}), isCoupon});
    return cell;
}

void BuildDrawer(Node panel, const Hud& hud) {
    // Shut, its right edge lies on the screen's left edge.
    const Vec2 pivot{1 + HudPlaces::kDrawerShut / kDrawerWidth, 1};
    // The right edge lies (1 - pivot.x) * 228 to the right of the drawer's position, which equals
    // -kDrawerShut. If kDrawerShut were -57, pivot.x would be 0.75 and the edge 57 further right,
    // so moving the drawer to -57 would bring it to 0. The drawer is built open.
    const Place place{Anchor::TopLeft, {HudPlaces::kDrawerOpen, kUnderStatus}, {kDrawerWidth, 276}, {}, pivot};
    const Node drawer =
        panel.Image("Disguises", "kit/rounded", place, {.color = Palette::Plate, .catchesPointer = true});
    hud->morth = drawer.Frame();
    drawer.Label("Title", {Anchor::Top, {0, -6}, {208, 30}}, {.text = "选择伪装", .size = 19, .color = Palette::Cream});
    // Keeps the icon inside the button, not the button. It sticks out past the right edge, which
    // leaves it in reach when the drawer is shut.
    hud->drawerArrow = drawer.IconButton("Appear", "icons/left", {Anchor::TopRight, {48, -2}, {44, 44}})
                           .OnClick(hud, &InputContent::OnClick)
                           .Part<Image>("Icon");

    // Has room for three cells across, 3 * 64 + 2 * 6 = 204 of 208, and two rows, 2 * 64 + 6 = 134
    // of 136. A random_Num above six would overflow it.
    const Node grid = drawer.Grid("Free", {Anchor::Top, {0, -38}, {208, 136}}, {.spacing = 6, .columns = 3});
    for (int i = 0; i < InputContent::random_Num; ++i) BuildOffer(grid, hud, {.size = Vec2(kCell)}, false);

    // Built after the free offers, so the coupon offer's slot is random_Num, the last one.
    const Node rare = BuildOffer(drawer, hud, {Anchor::BottomLeft, {12, 34}, Vec2(kCell)}, true);
    rare.Image("Coupon", "icons/coupon", {Anchor::Bottom, {-12, -28}, {28, 28}});
    rare.Label("Price", {Anchor::Bottom, {16, -27}, {24, 26}}, {.size = 18, .color = Color::White})
        ->SetText(std::to_string(InputContent::kDisguiseCoupons));

    const Node reroll = drawer.Button("Reroll", {Anchor::BottomRight, {-12, 34}, {134, kCell}}, {.tone = Tone::Amber})
                            .OnClick(hud, &InputContent::RandomBox);
    reroll.Image("Dice", "icons/dice", {Anchor::Left, {10, 3}, {42, 42}});
    hud->gold = reroll.Image("Currency", "icons/gold", {Anchor::Left, {58, 3}, {28, 28}});
    hud->toRandomNeed = reroll.Label("Price", {Anchor::Right, {-8, 3}, {40, 34}}, {.size = 22, .outlined = true});
    hud->goldBuyNum =
        drawer.Label("RerollsLeft", {Anchor::BottomRight, {-12, 7}, {134, 26}}, {.size = 16, .color = Palette::Cream});
}

} // namespace

void BuildRariredoControls(Node panel, const Ref<InputContent>& hud) {
    hud->hurt = panel.Image("Hurt", "rariredo/hurt", Place::Filling()).Hidden();
    BuildStatus(panel, hud);
    BuildLives(panel, hud);
    BuildSeekerButtons(panel, hud);
    // Belongs to neither role's group, so InitRound leaves it in view for hiders and seekers
    // alike.
    BuildAction(panel, "DestroySearch", "hud/actions/map", "地图", HudPlaces::kReport + Vec2(0, 10))
        .OnClick(hud, &InputContent::OnClick);
    BuildLock(panel, hud);
    BuildDrawer(panel, hud);
}
