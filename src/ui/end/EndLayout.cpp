/*
 * Builds the end screen as a tree of nodes and stores in EndUI and EndLoserAvatar the references
 * through which they later fill, show and move it. Texts that depend on the match are left empty,
 * and the gold panel, its lines, the buttons and the four rariredo results are built hidden.
 * BuildEndScreen adds the component first, since the builders after it write into it and bind
 * clicks to it. The two card builders run later, when a classic result is shown.
 */
#include "core/kit/Motions.h"
#include "core/kit/Node.h"
#include "match/figure/AvatarLayout.h"
#include "net/lobby/RpcRoom.h"
#include "ui/activity/ActivityLayout.h"
#include "ui/end/EndLoserAvatar.h"
#include "ui/end/EndUI.h"

namespace {

constexpr Color kBackdrop = Color::Hex(0x1c1838);
// Pivot of every avatar here, a little above its lower edge, so that a position says where the
// feet stand: 0.07 of a height of 245 is about 17.
constexpr Vec2 kFoot{0.5f, 0.07f};
constexpr float kWinnerScale = 1.2f;
constexpr float kPodiumHeight = -42;
constexpr float kColumnWidth = 310;
constexpr float kColumnX = 395;

// Only makes the labels; UpdateView writes them. Career sits 18 below Name, which BuildWinnerCard
// counts on when it places its plate.
void AddCaption(Node card, EndLoserAvatar& avatar, float y, float width) {
    avatar.Name = card.Label("Name", {.at = {0, y}, .size = {width, 20}}, {.size = 15, .outlined = true});
    avatar.Career = card.Label("Career", {.at = {0, y - 18}, .size = {width, 18}}, {.size = 14, .outlined = true});
}

// One outcome, fixed here except for the bird's look, which ShowRariredoResult takes from the
// local player when it uncovers the group.
Node BuildRariredoResult(Node stage, Species species, bool won, std::string line) {
    const Node result = stage.Group("rariredo_End").Hidden();
    result.Label("Verdict", {.at = {0, 262}, .size = {490, 80}},
                 {.text = won ? "恭喜胜利" : "惨遭失败",
                  .size = 58,
                  .color = won ? Palette::Sun : Palette::Steel,
                  .outlined = true});
    const auto bird = BuildActorAvatar(result, "Bird", {.at = {0, kPodiumHeight}, .size = {182, 245}, .pivot = kFoot},
                                       {.breathes = true});
    bird->SetSpecies(species);
    bird->SetGhost(!won);
    result.Label("Line", {.at = {0, -190}, .size = {720, 50}}, {.text = std::move(line), .size = 30, .outlined = true});
    return result;
}

void BuildStage(Node screen, EndUI& end) {
    const Node stage = screen.Group("Stage", {.size = Canvas::kLayoutSize});
    // TextDisplay slides this node aside, so whatever has to move with the podium belongs under
    // it, and the gold column stays outside.
    end.stage = stage;
    stage.Image("Rays", "kit/rays", {.at = {0, 40}, .size = {900, 900}}, {.color = Color::White.WithAlpha(0.16f)})
        .Add<Spin>(-8.0f);
    // Mirrors the lamp: -1 gives x -350, angle 24 and a second Sway value of 3.5, while 1 gives
    // 350, -24 and 4.5, so the two beams do not swing in step.
    for (const float side : {-1.0f, 1.0f}) {
        const Node lamp = stage.Group("Lamp", {.at = {side * 350, 450}});
        lamp.Object().SetLocalAngle(side * -24);
        lamp.Image("Beam", "hud/stage/beam", {.size = {360, 680}, .pivot = Vec2{0.5f, 1}},
                   {.color = Palette::Cream.WithAlpha(0.3f)})
            .Add<Sway>(6.0f, 4 + side / 2);
    }
    stage.Image("Podium", "hud/stage/podium", {.at = {0, kPodiumHeight - 16}, .size = {770, 103}});
    end.EndText = stage.Label("Headline", {.at = {0, 262}, .size = {490, 80}}, {.size = 58, .outlined = true});
    end.EndText->Object().Add<PopIn>();

    end.winnerContent = stage.Group("Winners", {.at = {0, kPodiumHeight}});
    end.winnerContent->SetLocalScale(kWinnerScale);
    const Node bench = stage.Image("Bench", "kit/rounded", {.at = {0, -226}, .size = {770, 152}},
                                   {.color = Palette::Ink.WithAlpha(0.85f)});
    // The row lies inside the bench, so hiding the bench means hiding the row's parent.
    end.AvatarContainer = bench.Row("Losers", Place::Filling(), {.spacing = 0});

    // The order is an index: 0 for the goose or 2 for the duck, plus 1 for a defeat.
    // ShowRariredoResult computes it the same way.
    end.rariredoResultTxt = {BuildRariredoResult(stage, Species::Goose, true, "藏得真好，鸭子没能找齐所有人！"),
                             BuildRariredoResult(stage, Species::Goose, false, "所有的鹅都被找到了"),
                             BuildRariredoResult(stage, Species::Duck, true, "一只鹅也没有漏掉！"),
                             BuildRariredoResult(stage, Species::Duck, false, "有鹅从你眼皮底下溜走了")};
}

void BuildGoldPanel(Node screen, EndUI& end) {
    const Node root = screen.Group("Gold", {.at = {kColumnX, 98}}).Hidden();
    root.Add<PopIn>();
    end.Gold = root;
    const Node panel = root.Dialog({.size = {kColumnWidth, 350}});
    panel.Image("Coins", "hud/stage/coins", {Anchor::Top, {0, 34}, {125, 100}});

    // Leaves 350 - 76 - 96 = 178 for the lines. At most five show at once, since kill and sabotage
    // exclude mission and votes, and a win excludes the consolation: 5 * 33 + 4 * 2 = 173.
    const Node lines = panel.Column("Lines", Place::Filling({0, 76, 0, 96}), {.spacing = 2, .align = Anchor::Top});
    // Returns the label but hides its row, icon included, which is why the lines are switched
    // through the label's parent.
    const auto line = [&](std::string name, std::string_view icon, std::string text = {}) -> Ref<Label> {
        const Node row = lines.Group(std::move(name), {.size = {250, 33}}).Hidden();
        row.Image("Icon", icon, {Anchor::Left, {}, {30, 30}});
        return row.Label("Text", Place::Filling({40, 0, 0, 0}),
                         {.text = std::move(text), .size = 21, .align = Align::Left});
    };
    end.basic = line("Basic", "icons/gold");
    end.resultTxt = line("Result", "icons/rank");
    end.consolationTxt = line("Consolation", "icons/smile");
    end.mission = line("Mission", "hud/actions/tasks");
    end.voteGhost = line("VoteGhost", "roles/Duck");
    end.kill = line("Kill", "hud/actions/kill");
    end.urgentTaskTxt = line("Sabotage", "hud/actions/sabotage");
    end.clothTxt = line("Outfit", "icons/hat");
    end.neutralTxt = line("Neutral", "icons/help", "中立角色没有金币奖励");

    const Node total = panel.Image("Total", "kit/inset", {Anchor::Bottom, {0, 28}, {262, 62}});
    total.Label("Caption", {Anchor::Left, {16, 0}, {74, 40}}, {.text = "总计", .align = Align::Left});
    total.Image("Icon", "icons/gold", {Anchor::Left, {92, 0}, {42, 42}});
    // Needs markup for the tags that ShowDoubled puts into it.
    end.sum =
        total.Label("Sum", {Anchor::Right, {-10, 0}, {112, 50}}, {.size = 34, .align = Align::Left, .markup = true});
}

void BuildButtons(Node screen, const Ref<EndUI>& end) {
    const Node bar =
        screen.Column("Buttons", {.at = {kColumnX, -194}, .size = {kColumnWidth, 216}}, {.align = Anchor::Bottom})
            .Hidden();
    bar.Add<PopIn>();
    end->button = bar;
    end->doubleButton = bar.Button("BTN_GoldDouble", {.size = {kColumnWidth, 62}},
                                   {.text = "金币翻倍", .tone = Tone::Amber, .icon = "icons/video"})
                            .OnClick(end, &EndUI::GoldDouble);
    // Keeps the button's own label, which ShowTime rewrites with each counted second.
    end->TimeTxt = bar.Button("BtnAgain", {.size = {kColumnWidth, 74}}, {.textSize = 30})
                       .OnClick(end, &EndUI::OnClickAgain)
                       .Part<Label>("Text");

    const Node others = bar.Row("Others", {.size = {kColumnWidth, 58}});
    const Place half{.size = {151, 58}};
    others.Button("BtnLobby", half, {.text = "大厅", .tone = Tone::Blue, .icon = "icons/home", .textSize = 22})
        .OnClick(end, &EndUI::OnClickEnd);
    end->SuitButton =
        others.Button("BtnSuit", half, {.text = "套装", .tone = Tone::Blue, .icon = "icons/shirt", .textSize = 22})
            .OnClick(end, &EndUI::OnClickSuit);
}

// Serves both videos, the doubling and the one after the match; OnClickADDouble tells them apart
// by `active`.
void BuildAdGold(Node screen, const Ref<EndUI>& end) {
    const Node popup = screen.Screen("UI_ADGold");
    end->UI_ADGold = popup;
    const Node dialog = popup.Dialog({.size = {420, 400}, .title = "获得金币"});
    BuildPrizeShowcase(dialog, "hud/stage/coins", {.at = {0, 46}, .size = {220, 220}});
    end->ADGetGoldNum = dialog.Label("Sum", {.at = {0, -58}}, {.size = 44, .color = Palette::Sun, .outlined = true});
    dialog.Button("BtnCollect", {Anchor::Bottom, {0, 36}}, {.text = "领取"}).OnClick(end, &EndUI::OnClickADDouble);
}

} // namespace

Ref<EndLoserAvatar> BuildWinnerCard(Node parent, bool nameAbove) {
    const Node card = parent.Group("Winner", {});
    const auto avatar = card.Add<EndLoserAvatar>();
    avatar->avatarView =
        BuildActorAvatar(card, "Avatar", {.size = {176, 140}, .pivot = kFoot}, {AvatarFraming::WithPet, true});
    const float y = nameAbove ? 150 : -28;
    // Centred on both captions, which lie at y and y - 18, hence y - 9.
    card.Image("Plate", "kit/rounded", {.at = {0, y - 9}, .size = {98, 42}}, {.color = Palette::Ink});
    AddCaption(card, *avatar, y, 86);
    card.Add<PopIn>();
    return avatar;
}

Ref<EndLoserAvatar> BuildLoserCard(Node parent) {
    // Sized for the row: at 84 each, nine losers take 756 of the bench's 770.
    const Node card = parent.Group("Loser", {.size = {84, 140}});
    const auto avatar = card.Add<EndLoserAvatar>();
    avatar->avatarView =
        BuildActorAvatar(card, "Avatar", {.at = {0, -22}, .size = {120, 95}, .pivot = kFoot}, {AvatarFraming::WithPet});
    AddCaption(card, *avatar, -38, 82);
    return avatar;
}

Ref<EndUI> BuildEndScreen(Node parent) {
    const Node screen = parent.Screen("EndUI", kBackdrop);
    const auto end = screen.Add<EndUI>();
    end->uiType = UiType::Popup;
    // GameOver looks for it on this very object.
    screen.Add<RpcRoom>();

    // The negative inset reaches 420 past each edge. Teal stays in the rariredo mode; a classic
    // result puts the winning side's colour in its place.
    end->BackImage = screen.Image("Tint", "kit/glow", Place::Filling(-420), {.color = Palette::Teal});
    BuildStage(screen, *end);
    BuildGoldPanel(screen, *end);
    BuildButtons(screen, end);
    BuildAdGold(screen, end);
    return end;
}
