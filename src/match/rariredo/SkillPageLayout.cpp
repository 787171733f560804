/*
 * Builds the widgets of the skill page: the page with its rules and grid, the two draw cards, the
 * winnings dialog, and the entries and prize tiles that RariredoSkillManage instantiates later.
 * BuildSkillPage adds the RariredoSkillManage first and passes it on, so that the helpers can
 * store in it the widgets it will fill and hook their clicks to it. The variant for after a match
 * reuses the page and adds the closing buttons.
 */
#include <fmt/core.h>

#include "core/kit/Motions.h"
#include "core/kit/Node.h"
#include "match/rariredo/RariredoSkillGet.h"
#include "match/rariredo/RariredoSkillManage.h"
#include "match/rariredo/SkillTable.h"
#include "tasks/framework/EventData.h"

namespace {

using Skills = Ref<RariredoSkillManage>;

// Three entries and two gaps are 3 * 204 + 2 * 8 = 628 wide. Starting at kEdge they end at 664,
// which leaves 14 before the side column, as that starts at 1004 - 36 - 290 = 678.
constexpr Vec2 kEntrySize{204, 92};
constexpr float kEntryGap = 8;
constexpr float kSideWidth = 290;
constexpr float kEdge = 36;

const char* UsersOf(ActorSkill skill) {
    const bool seekers = SkillTable::IsFor(skill, SkillUser::Seeker);
    if (SkillTable::IsFor(skill, SkillUser::Hider)) return seekers ? "鹅和鸭子可用" : "鹅可用";
    // What neither side can use is taken to be for the caught.
    return seekers ? "鸭子可用" : "被抓后可用";
}

Widget<Button> BuildDraw(Node dialog, std::string name, float y, std::string title, std::string hint) {
    const Node card = dialog.Image(name + "Card", "kit/inset", {Anchor::TopRight, {-kEdge, y}, {kSideWidth, 142}});
    card.Label("Hint", {Anchor::TopEdge, {0, -10}, {0, 54}, {14, 0, 14, 0}},
               {.text = std::move(hint), .size = 18, .wrap = true});
    // The name is moved only now, after the card has made its own name from a copy.
    return card.Button(std::move(name), {Anchor::Bottom, {0, 12}, {250, 62}},
                       {.text = std::move(title), .tone = Tone::Blue, .icon = "icons/video", .textSize = 22});
}

void BuildDraws(Node dialog, const Skills& skills) {
    BuildDraw(dialog, "OneDraw", -148, "抽一次", "看一个视频，随机获得一种技能的3次使用机会")
        .OnClick(skills, &RariredoSkillManage::OneDrawOnClick);
    // The cards are 142 high and start 150 apart, which leaves 8 between them; the lower one ends
    // at 298 + 142 = 440, level with the grid of entries.
    const auto ten = BuildDraw(dialog, "TenDraw", -298, "十连抽", "看满视频，一次抽取十份技能")
                         .OnClick(skills, &RariredoSkillManage::TenDrawOnClick);
    const Node badge = ten.Image("Videos", "kit/rounded", {Anchor::TopRight, {12, 8}, {56, 28}}, {Palette::Ink});
    skills->adCountTxt = badge.Label("Text", Place::Filling({4, 0, 4, 0}), {.size = 18, .color = Palette::Sun});
}

void BuildWinnings(Node screen, const Skills& skills) {
    const Node tip = screen.Screen("SkillWinnings");
    // Setting tip is what marks the component as the skill screen's, so it must happen before its
    // Start runs.
    skills->tip = tip;
    const Node dialog = tip.Dialog({.size = {720, 412}, .title = "获得奖励"});
    // Low enough that its ribbon stays clear of the page's own.
    dialog.Frame()->SetAnchoredPosition({0, -50});
    dialog.Add<PopIn>();
    // Five tiles of 112 with 8 between take 592 of the 660 between the margins, and two rows take
    // 256 of 264. ShowTip clears and refills this grid.
    skills->skillItems = dialog.Grid("Tiles", Place::Filling({30, 52, 30, 96}), {.spacing = 8, .columns = 5});
    // tip is captured by value, since the click comes after this function has returned.
    dialog.Button("TakeSkills", {Anchor::Bottom, {0, 30}, {240, 64}}, {.text = "确定"}).OnClick(skills, [tip] {
        tip.Object().SetActive(false);
    });
}

} // namespace

Ref<RariredoSkillGet> BuildSkillEntry(Node parent, ActorSkill skill) {
    // The cell has to catch the pointer for explainButton to notice the presses.
    const Node cell = parent.Image("Entry" + SkillTable::RowOf(skill).name, "kit/cell", {.size = kEntrySize},
                                   {.catchesPointer = true});
    const auto entry = cell.Add<RariredoSkillGet>();
    entry->Skilltype = skill;
    entry->explainButton = cell.Add<EventData>();
    cell.Image("Icon", SkillTable::IconOf(skill), {Anchor::Left, {8, 1}, {72, 72}});
    entry->skillName = cell.Label("Name", {Anchor::Left, {86, 15}, {110, 30}}, {.size = 21, .align = Align::Left});
    cell.Label("Users", {Anchor::Left, {86, -13}, {110, 24}},
               {.text = UsersOf(skill), .size = 15, .color = Palette::Faded, .align = Align::Left});
    const Node badge = cell.Image("Owned", "kit/rounded", {Anchor::BottomLeft, {48, 8}, {34, 24}}, {Palette::Ink});
    entry->useNum = badge.Label("Text", Place::Filling({3, 0, 3, 0}), {.size = 16, .color = Color::White});

    // At 380 wide the bubble reaches beyond its cell of 204 and over the neighbours; it stays
    // hidden until OnPointerDown.
    const Node bubble =
        cell.Image("Explanation", "kit/panel_dark", {.at = {92, -40}, .size = {380, 116}, .pivot = Vec2{0.5f, 1}});
    bubble.Add<Canvas>()->order = 1; // Over the entries after it.
    entry->explain = bubble.Hidden().Frame();
    entry->explainTxt = bubble.Label("Text", Place::Filling({20, 12, 20, 18}),
                                     {.size = 18, .color = Palette::Cream, .align = Align::Left, .wrap = true});
    return entry;
}

void BuildSkillPrize(Node parent, ActorSkill skill, int count) {
    const Node tile = parent.Image("Prize", "kit/cell", {.size = {112, 124}});
    tile.Image("Icon", SkillTable::IconOf(skill), {Anchor::Top, {0, -8}, {74, 74}});
    tile.Label("Name", {Anchor::Bottom, {0, 10}, {104, 26}}, {.size = 18})->SetText(SkillTable::NameOf(skill));
    tile.Label("Count", {Anchor::Right, {-6, -8}, {56, 34}},
               {.size = 26, .color = Palette::Sun, .align = Align::Right, .outlined = true})
        ->SetText(fmt::format("×{}", count));
}

Node BuildSkillPage(Node parent) {
    const Node screen = parent.Screen("RariredoPage");
    const Skills skills = screen.Add<RariredoSkillManage>();
    const Node dialog = screen.Dialog({.size = {1004, 556}, .title = "捉鬼模式"});
    dialog.Add<PopIn>();
    dialog.Image("Picture", "lobby/modes/rariredo", {Anchor::TopLeft, {kEdge, -48}, {92, 92}});
    dialog.Label("Rules", {Anchor::TopEdge, {0, -58}, {0, 76}, {146, 0, kEdge, 0}},
                 {.text = "鹅伪装成房间里的物品，鸭子要在时间结束前把它们找出来。",
                  .size = 23,
                  .align = Align::Left,
                  .wrap = true});

    const Vec2 gridSize = kEntrySize * 3.0f + 2 * kEntryGap;
    skills->parent = dialog
                         .Grid("Entries", {Anchor::TopLeft, {kEdge, -148}, gridSize},
                               {.spacing = kEntryGap, .align = Anchor::TopLeft, .columns = 3})
                         .Frame();
    dialog.Label("Hint", {Anchor::BottomLeft, {kEdge + 4, 34}, {gridSize.x - 8, 68}},
                 {.text = "按住技能可查看说明。每天第一局，每种技能都能免费试用一次。",
                  .size = 18,
                  .color = Palette::Faded,
                  .align = Align::Left,
                  .wrap = true});
    BuildDraws(dialog, skills);
    // Left empty for the caller to fill; BuildSkillPageAfterMatch finds it by this name.
    dialog.Group("Answer", {Anchor::BottomRight, {-kEdge, 32}, {kSideWidth, 72}});
    // Built after the dialog, so that the winnings lie over the page.
    BuildWinnings(screen, skills);
    return dialog;
}

Node BuildSkillPageAfterMatch(Node parent) {
    const Node dialog = BuildSkillPage(parent);
    Node(dialog.Object().FindChild("Answer")).Button("Close", Place::Filling(), {.text = "确定", .textSize = 30});
    dialog.CloseButton();
    return dialog;
}
