/*
 * Builds the role panel, the role reveal and the side hint, and hands their parts to UIPlayerInfo,
 * UIStart and UIPrompt. Texts and pictures that depend on the role are left for those classes to
 * fill in. The reveal has two stages, an opening and a camp panel, and the second starts hidden.
 * Several parts are hidden inside a hidden parent, so showing one means showing its parents too.
 */
#include <array>

#include "core/kit/Choreography.h"
#include "core/kit/HudPlaces.h"
#include "core/kit/Motions.h"
#include "engine/audio/AudioSource.h"
#include "match/figure/AvatarLayout.h"
#include "match/roles/ClearView.h"
#include "match/roles/ComponentEnd.h"
#include "match/roles/UIPlayerInfo.h"
#include "match/roles/UIPrompt.h"
#include "match/roles/UIStart.h"

using namespace engine;

namespace {

// The name stands on the top 28 units and the rule below it, from 29 down. Both keep 56 clear on
// the left for the badge, which juts out over the plate's edge.
void BuildCaption(const Node& root, UIPlayerInfo& panel) {
    const auto plate = root.Image("Caption", "reveal/parts/plate", {Anchor::Top, {14, -6}, {346, 72}}).Hidden();
    // Only stations fade this plate, since overPlayers stays false.
    plate.Add<ClearView>();
    panel.ImgBg = plate;
    panel.ImgIcon = plate.Image("Badge", "", {Anchor::Left, {-22, 0}, {72, 72}});
    panel.Name =
        plate.Label("RoleName", {.anchor = Anchor::TopEdge, .at = {0, -3}, .size = {0, 28}, .margin = {56, 0, 10, 0}},
                    {.size = 21, .align = Align::Left});
    panel.Description =
        plate.Label("RoleRule", Place::Filling({56, 29, 10, 5}), {.size = 13, .align = Align::TopLeft, .wrap = true});
}

// Stays hidden until InitSkill finds that the role has a skill, and gets its icon and caption
// there.
void BuildSkillButton(const Node& root, const Ref<UIPlayerInfo>& panel) {
    // Nobody has both a skill and the kill button but a duck, whose skill moves aside.
    Place place = HudPlaces::ActionButton(HudPlaces::kKill - Vec2(16, 0));
    place.size = {104, 104};
    const auto button = root.PictureButton("BtnSkill", "", place).OnClick(panel, &UIPlayerInfo::OnClickSkill).Hidden();
    panel->SkillButton = button;
    panel->ImgSkillBg = button.Object().Get<Image>();
    // Laid over the icon; ShowSkillState sets its fill to the share of the cooldown that is left.
    panel->SliderTime = button.Image("Cooldown", "kit/disc", Place::Filling(3), {.color = Palette::Dusk});
    panel->SliderTime->fillFrom = FillFrom::Anticlockwise;
    panel->SkillSeconds = button.Label("Seconds", Place::Filling(), {.size = 40, .outlined = true});
    panel->SkillName = button.Label("Text", {Anchor::Bottom, {0, -12}, {110, 32}}, {.size = 22, .outlined = true});
}

void BuildNotices(const Node& root, UIPlayerInfo& panel) {
    const Node countdown = root.Image("ZavodarTime", "kit/pill", {Anchor::Top, {24, -86}, {326, 56}}).Hidden();
    // Turned about its middle, so that the sway rocks the badge in place.
    countdown.Image("Badge", "roles/Zavodar", {Anchor::Left, {-10, 0}, {60, 60}, {}, Vec2{0.5f}}).Add<Sway>(10, 1);
    panel.ZavodarTime = countdown;
    panel.ZavodarTimeDesc =
        countdown.Label("Text", Place::Filling({28, 2, 14, 2}), {.size = 18, .color = Palette::Sun, .wrap = true});

    // In the gap between the task list and the new player's side hint, which stand at the same height.
    const Node tip = root.Image("RoleTip", "kit/panel_dark", {.at = {-62, 120}, .size = {300, 108}}).Hidden();
    tip.Add<PopIn>();
    // A group, so that text and panel can be faded as one.
    panel.TipGroup = tip.Add<CanvasGroup>();
    panel.TxtTip =
        tip.Label("Text", Place::Filling({20, 12, 20, 18}), {.size = 24, .color = Palette::Cream, .wrap = true});
}

/// An egg rocks harder and harder, and cracks.
Node BuildOpening(const Node& screen, UIStart& start) {
    const Node opening = screen.Group("Opening");
    opening.Image("Rays", "kit/rays", {.size = {760, 760}}, {.color = Palette::Night}).Add<Spin>();
    // The nest's back is made before the egg and its front after it, so the egg sits inside.
    opening.Image("NestBack", "reveal/parts/nest_back", {.at = {0, -110}});
    // The pivot is close to the foot, so the egg rocks on its base and not about its middle.
    const Node egg = opening.Image("Egg", "reveal/parts/egg", {.at = {0, -130}, .pivot = Vec2{0.5f, 0.1f}});
    const auto crack = egg.Image("Crack", "reveal/parts/crack", Place::Filling());
    Motion::Plays(egg, 2, [crack = Ref<Image>(crack)](SceneObject& shell, float t) {
        // The swing widens with time, by a factor of 7 after one second and 14 after two. The
        // wave's argument grows with the square, 1.4 and then 5.6, so the rocking also quickens.
        shell.SetLocalAngle(7 * t * Motion::Wave(1.4f * t * t));
        // Swells by 18 percent in the last 0.4 seconds, just before the shell would open.
        shell.SetLocalScale(1 + 0.18f * Motion::Span(t, 1.6f, 2, Ease::InQuad));
        // The crack spreads from 0.7 to 1.7 seconds and is whole before the swelling ends.
        crack->SetFill(Motion::Span(t, 0.7f, 1.7f));
    });
    opening.Image("Nest", "reveal/parts/nest", {.at = {0, -150}});
    // The opening's pictures share a page of their own, and the backdrop has one.
    start.ownPictures.push_back(egg.Object().Get<Image>());
    opening.Label("Question", {.at = {0, 215}, .size = {900, 70}},
                  {.text = "这一局，你会孵出什么？", .size = 44, .outlined = true});
    return opening;
}

// The heading tells the side and the cards below show the players. UIStart fills in the badge,
// names and backdrop colour, so nothing here knows the role.
void BuildCamp(const Node& screen, UIStart& start) {
    const Node camp = screen.Group("CampPanel").Hidden();
    start.CampPanel = camp;
    start.CampBack = camp.Image("CampBack", "reveal/backdrop", Place::Filling());
    start.ownPictures.push_back(start.CampBack);
    camp.Image("Rays", "kit/rays", {.at = {0, -110}, .size = {700, 700}}, {.color = Color::White.WithAlpha(0.3f)})
        .Add<Spin>();

    const Node heading = camp.Group("Heading", {.at = {0, 170}, .size = {900, 260}});
    heading.Add<PopIn>();
    start.CampBadge = heading.Image("Badge", "", {Anchor::Top, {}, {104, 104}});
    start.CampName = heading.Label("CampName", {Anchor::Top, {0, -100}, {900, 80}}, {.size = 58, .outlined = true});
    start.CampDescription = heading.Label("CampDescription", {Anchor::Top, {0, -178}, {860, 76}},
                                          {.size = 26, .align = Align::Top, .outlined = true, .wrap = true});

    const Node players = camp.Group("PlayerContent", {});
    constexpr Vec2 kGround{0.5f, 0.165f}; // Of the backdrop, which stretches with the window.
    // Both anchors are the same point, so the group doesn't stretch but stays on the painted
    // ground: in a parent 1000 high it stands 165 above the bottom.
    players.Frame()->SetAnchors(kGround, kGround, Vec2{0.5f});
    players.Frame()->SetAnchoredPosition({});
    players.Object().SetLocalScale(1.38f);
    start.PlayerContent = players;
    start.myCard = BuildStartCard(players, 0);
    // On top of the group's 1.38 this makes the player's own figure about 1.93 times its built
    // size. The name is a separate child and keeps the size of the others.
    start.myCard->actorAvatarView->Object().SetLocalScale(1.4f);
    start.myCard->nameTxt->SetColor(Palette::Sun);

    // Added last so that it covers the whole panel, then clears within 0.3 seconds.
    Motion::Plays(camp.Solid("Flash", Palette::Cream), 0.3f,
                  [](SceneObject& flash, float t) { flash.Get<Image>()->SetAlpha(1 - Motion::Span(t, 0, 0.3f)); });
}

struct HintStep {
    const char* picture;
    const char* text;
};

// Three steps of 138 fill 414 of the card's 416 free units (444 less 14 on each side), so a wider
// step or a gap would not fit. Within a step the picture's 76 and the text's 62 take 138 of the
// 140 height.
Node BuildHint(const Node& card, std::string name, const std::array<HintStep, 3>& steps) {
    const Node hint = card.Row(std::move(name), Place::Filling({14, 12, 14, 18}), {.spacing = 0}).Hidden();
    for (const auto& [picture, text] : steps) {
        const Node step = hint.Group("Step", {.size = {138, 140}});
        step.Image("Picture", picture, {Anchor::Top, {}, {96, 76}}, {.keepAspect = true});
        step.Label("Text", {Anchor::Bottom, {}, {130, 62}},
                   {.text = text, .size = 15, .align = Align::Top, .wrap = true});
    }
    return hint;
}

} // namespace

// The helpers set fields on the panel, so it is added to the root before they run.
Ref<UIPlayerInfo> BuildPlayerInfo(Node parent) {
    const Node root = parent.Group("UIPlayerInfo");
    const auto panel = root.Add<UIPlayerInfo>();
    BuildCaption(root, *panel);
    BuildSkillButton(root, panel);
    BuildNotices(root, *panel);
    return panel;
}

// Serves both the player's own card and the others in the line. `delay` holds back the pop, so
// that cards can appear one after another.
Ref<ComponentEnd> BuildStartCard(Node parent, float delay) {
    const Node root = parent.Group("Card", {});
    Motion::PopsIn(root, delay);
    const auto card = root.Add<ComponentEnd>();
    // The pivot near the feet makes figures of different scale stand on one line.
    card->actorAvatarView =
        BuildActorAvatar(root, "Avatar", {.size = {84, 113}, .pivot = Vec2{0.5f, 0.07f}}, {.breathes = true});
    card->nameTxt = root.Label("Name", {.at = {0, -22}, .size = {66, 20}}, {.size = 14, .outlined = true});
    return card;
}

// The two builders also note in ownPictures the images whose pages belong to this screen alone.
Ref<UIStart> BuildStart(Node parent) {
    const Node screen = parent.Screen("StartUI", Color::Hex(0x1c1838));
    const auto start = screen.Add<UIStart>();
    start->audioSource = screen.Add<AudioSource>("match/role_reveal");
    start->opAnimation = BuildOpening(screen, *start);
    BuildCamp(screen, *start);
    return start;
}

// Root, card and both hints all start hidden. The hints fill the same card, so only one of them
// should be shown at a time.
Ref<UIPrompt> BuildPrompt(Node parent) {
    const Node root = parent.Group("UIPrompt").Hidden();
    const auto prompt = root.Add<UIPrompt>();
    const Node card =
        root.Image("SideHint", "kit/panel", {Anchor::TopRight, {-244, -196}, {444, 176}, {}, Vec2{0.5f}}).Hidden();
    // The pop waits for kDelay, so the card comes in a little after it is shown.
    Motion::PopsIn(card, UIPrompt::kDelay);
    prompt->background = card;
    prompt->seamanPrompt = BuildHint(card, "GooseHint",
                                     {{{"reveal/hints/task", "跟着箭头做任务"},
                                       {"reveal/hints/report", "发现尸体就报告"},
                                       {"reveal/hints/vote", "开会时投出鸭子"}}});
    prompt->killerPrompt = BuildHint(card, "DuckHint",
                                     {{{"reveal/hints/kill", "趁没人看见时下手"},
                                       {"reveal/hints/vent", "破坏后钻管道溜走"},
                                       {"reveal/hints/bluff", "开会时装成好鹅"}}});
    card.CloseButton("CloseHint").OnClick(prompt, &UIPrompt::OnBack);
    return prompt;
}
