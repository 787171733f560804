/*
 * Builds the meeting screen, its opening animation, the vote marks and the picker for an
 * assassination. BuildDiscuss makes the Discuss component first and hands it to a builder for each
 * area, which stores its nodes in the component's fields and binds clicks to its methods. Later
 * children lie over earlier ones, so the build order is also the layering. Rows are tied to
 * Discuss by index: a click passes the index, and the row sits at that position in discussItem.
 */
#include "app/global/XGlobal.h"
#include "core/kit/Backdrop.h"
#include "core/kit/Choreography.h"
#include "core/kit/Motions.h"
#include "core/kit/UISelectButton.h"
#include "match/figure/AvatarLayout.h"
#include "match/meeting/Discuss.h"
#include "match/meeting/DiscussChat.h"
#include "match/meeting/MicrophoneButton.h"
#include "match/meeting/UISelectOccupation.h"

using namespace engine;

namespace {

constexpr Vec2 kRowSize{346, 84};
constexpr Vec2 kConfirmSize{44, 44};
// Heads are 38 wide and overlap by 15, so a further one adds 23. Eight need 38 + 7 x 23 = 199 of
// the 220 in a row; a ninth would need 222.
constexpr FlowLook kVoteMarks{.spacing = -15, .align = Anchor::Left};

/// A picture on the portrait's corner that pops up when it is shown.
Node Pin(const Node& row, std::string name, std::string_view sprite, Vec2 at, float size) {
    const Node pin = row.Image(std::move(name), sprite, {Anchor::Left, at, Vec2(size), {}, Vec2{0.5f}}).Hidden();
    pin.Add<PopIn>();
    return pin;
}

DiscussItem BuildRow(const Node& grid, const Ref<Discuss>& meeting, int index) {
    const Node row = grid.Group("Row" + std::to_string(index), {.size = kRowSize});
    DiscussItem item{.root = row};
    row.Image("Plate", "meeting/parts/card", Place::Filling());
    // The handler keeps the index and no pointer to the item, because the item is returned by
    // value and may move again as discussItem grows.
    item.bgBtn =
        row.PictureButton("Card", "meeting/parts/card_rim", Place::Filling()).OnClick(meeting, [meeting, index] {
            meeting->OnClickVote(index);
        });
    item.headImg = BuildActorAvatar(row, "Head", {Anchor::Left, {8, 5}, {76, 80}}, {AvatarFraming::Portrait});
    item.nameTxt =
        row.Label("Name", {Anchor::TopLeft, {88, -6}, {208, 32}}, {.size = 22, .align = Align::Left, .outlined = true});

    // Made after the portrait and the name so that its tint dims both, and before the badges and
    // vote marks, which stay bright on top.
    const Node killed = row.Image("Killed", "kit/rounded", Place::Filling(2), {.color = Palette::Ink.WithAlpha(0.6f)});
    killed.Image("Cross", "icons/cross", {Anchor::Left, {24, -12}, {44, 44}});
    item.killedImg = killed;
    item.reportedImg = row.Image("Reporter", "meeting/parts/horn", {Anchor::TopRight, {-6, -4}, {42, 42}});
    item.votedImg = Pin(row, "Voted", "meeting/parts/ballot", {12, 24}, 42);
    item.voice = Pin(row, "Speaking", "meeting/speaking", {94, -14}, 46);
    item.voice->Add<Sway>(7.0f, 0.5f);
    item.beVotedContent = row.Row("Votes", {Anchor::BottomLeft, {86, 10}, {220, 34}}, kVoteMarks);

    const auto mute = row.PictureButton("BtnMute", "icons/speaker", {Anchor::BottomRight, {-10, 12}, {28, 28}});
    item.muteBtn = mute.OnClick(meeting, [meeting, index] { meeting->OnClickEnableMute(index); });
    // This picture is the mute state that DiscussItem::IsMuted reads, so it has to start hidden.
    item.muteImg = mute.Image("Muted", "icons/cross", Place::Filling()).Hidden();
    item.reportBtn = row.PictureButton("Report", "icons/flag", {Anchor::BottomRight, {-44, 12}, {28, 28}})
                         .OnClick(meeting, &Discuss::OnClick);
    // Under the name, left of the mute button, so that neither is covered.
    item.voteComfirmContent = row.Group("ConfirmPlace", {Anchor::Right, {-121, -18}});
    return item;
}

void BuildConfirm(const Ref<Discuss>& meeting) {
    // The pair is made once and starts out beside the skip button. Three buttons of 44 with two
    // gaps of 4 take 140 of the 144. Right alignment keeps the tick and the cross in place when
    // the first button is hidden.
    const Node pair = Node(meeting->skipVoteComfirmContent)
                          .Row("VoteConfirm", {.size = {144, kConfirmSize.y}}, {.spacing = 4, .align = Anchor::Right})
                          .Hidden();
    pair.Add<PopIn>();
    meeting->voteConfirm = pair;
    meeting->Assassinate = pair.PictureButton("BtnAssassinate", "roles/Assassin", {.size = kConfirmSize})
                               .OnClick(meeting, &Discuss::OnClickAssassinate);
    pair.IconButton("BtnVoteConfirm", "icons/tick", {.size = kConfirmSize})
        .OnClick(meeting, &Discuss::OnClickVoteConfirm);
    pair.IconButton("BtnVoteCancel", "icons/cross", {.size = kConfirmSize})
        .OnClick(meeting, &Discuss::OnClickVoteCancel);
}

void BuildBoard(const Node& panel, const Ref<Discuss>& meeting) {
    const Node board = panel.Image("Board", "meeting/parts/board", {Anchor::BottomLeft, {}, {744, 556}});
    // The insets run left, top, right, bottom. Across, two rows of 346 and a gap of 6 take 698 of
    // 704; down, five of 84 with four gaps take 444 of 448. An eleventh seat would run into the
    // bottom 88, which are kept for the skip button.
    const Node grid =
        board.Grid("Rows", Place::Filling({20, 20, 20, 88}), {.spacing = 6, .align = Anchor::Top, .columns = 2});
    // Pushed in seat order, since the position in discussItem must equal the index that the row's
    // handlers captured.
    for (int i = 0; i < MatchRules::kSeats; ++i) meeting->discussItem.push_back(BuildRow(grid, meeting, i));

    const Place skip{Anchor::BottomLeft, {24, 22}, {180, 60}};
    meeting->skipBtn =
        board.Button("BtnSkip", skip, {.text = "弃票", .tone = Tone::Amber}).OnClick(meeting, &Discuss::OnClickSkip);
    // Shares the skip button's place to stand in for it; OnDiscuss starts with the button shown
    // and this hidden.
    const Node skipped = board.Image("Skipped", "kit/inset_dark", skip);
    skipped.Label("Text", Place::Filling(8), {.text = "弃票的人", .size = 22, .color = Palette::Cream});
    meeting->skipImg = skipped;
    meeting->skipBeVotedContent = board.Row("SkipVotes", {Anchor::BottomLeft, {214, 35}, {280, 34}}, kVoteMarks);
    meeting->skipVoteComfirmContent = board.Group("SkipConfirmPlace", {Anchor::BottomLeft, {240, 52}});
    // Comes after skipVoteComfirmContent is set, because that node is the pair's first parent.
    BuildConfirm(meeting);

    const Node dead = board.Image("YouAreOut", "kit/pill", {Anchor::BottomRight, {-24, 30}, {200, 44}});
    dead.Image("Ghost", "meeting/parts/halo", {Anchor::Left, {-12, 4}, {56, 56}});
    dead.Label("Text", Place::Filling({48, 0, 14, 0}), {.text = "你是幽灵", .size = 20, .color = Palette::Cream});
    meeting->deadImg = dead;
}

/// The caller at the lectern, which the chat covers while it is open.
void BuildSide(const Node& panel, const Ref<Discuss>& meeting) {
    const Node side = panel.Group("Side", {Anchor::BottomRight, {}, {368, 556}});
    meeting->callerView = BuildActorAvatar(side, "Caller", {.at = {16, 10}, .size = {208, 280}}, {.breathes = true});
    meeting->callerView->Object().SetLocalScale({-1, 1});
    const Node lectern = side.Image("Lectern", "meeting/parts/lectern", {Anchor::Bottom, {0, 14}});
    meeting->callerTxt = lectern.Label("Caption", {.at = {0, -4}, .size = {196, 76}}, {.size = 21, .wrap = true});
    meeting->discussChat = BuildDiscussChat(side);
}

// The bar has the 68 that the board leaves of the panel's height, 624 less 556. Its tallest
// buttons end at 2 + 60 = 62.
void BuildTopBar(const Node& panel, const Ref<Discuss>& meeting) {
    meeting->voteStartTxt = panel.Counter("Countdown", "icons/clock", {Anchor::TopLeft, {10, -8}, {250, 46}});
    meeting->hintTxt = panel.Label("Hint", {Anchor::TopLeft, {274, -6}, {580, 50}},
                                   {.size = 28, .align = Align::Left, .outlined = true});

    const auto chat = panel
                          .Button("BtnChat", {Anchor::TopRight, {-4, -2}, {170, 60}},
                                  {.text = "发言", .tone = Tone::Blue, .icon = "icons/chat"})
                          .OnClick(meeting, &Discuss::OnClickChat);
    const Node dot = chat.Image("IMG_NEW", "kit/badge", {Anchor::TopLeft, {4, -8}, {28, 28}, {}, Vec2{0.5f}});
    Motion::Repeats(dot, 0.8f,
                    [](SceneObject& badge, float t) { badge.SetLocalScale(1 + 0.15f * Motion::Wave(t / 0.8f)); });
    meeting->newChatImg = dot;

    // The right edge lies 184 in from the side, 10 clear of the chat button, which reaches to 4 +
    // 170 = 174.
    const auto [button, off] = BuildMicrophoneButton(panel, {Anchor::TopRight, {-184, -2}, {60, 60}});
    meeting->microphoneBtn = button.OnClick(meeting, &Discuss::OnClickEnableMicrophone);
    meeting->microphoneImg = off;
}

/// A banner sweeps across, on which two geese squabble.
Node BuildOpening(const Node& screen) {
    const auto opening = screen.Solid("Opening", Palette::Dusk);
    const Node banner = opening.Image("Banner", "meeting/parts/banner", {.size = {1040, 250}});
    banner.Label("Question", {.size = {560, 110}}, {.text = "谁是鸭子？", .size = 64, .outlined = true});
    // The sign puts one goose on the left and one on the right, and also mirrors them and tilts
    // them in opposite directions.
    for (const float side : {-1.0f, 1.0f}) {
        const auto goose = BuildActorAvatar(banner, "Goose",
                                            {.at = {side * 400, -96}, .size = {195, 262}, .pivot = Vec2{0.5f, 0.07f}});
        goose->SetColor(side < 0 ? 1 : 4);
        goose.Object().SetLocalScale({-side, 1});
        Motion::Repeats(goose, 0.4f, [side](SceneObject& bird, float t) {
            bird.SetLocalAngle(4 * side + 10 * Motion::Wave(t / 0.4f));
        });
        // The left cry pops in at 0.55 - 0.2 = 0.35 seconds and the right one at 0.75, like a
        // question and its answer.
        Motion::PopsIn(
            banner.Image("Honk", side < 0 ? "meeting/parts/accuse" : "meeting/parts/wonder", {.at = {side * 262, 132}}),
            0.55f + 0.2f * side);
    }
    Motion::Plays(opening, 2, [banner = Ref<SceneObject>(banner)](SceneObject& dusk, float t) {
        // Goes from 0 to 1 between 1.6 and 2 seconds. The InBack ease dips below 0 first, so the
        // banner draws back a little before it leaves.
        const float leaving = Motion::Span(t, 1.6f, 2, Ease::InBack);
        // The banner starts at -1400, rests at 0 from 0.3 to 1.6 seconds and reaches 1400 at
        // second 2, when Discuss hides the opening.
        banner->SetLocalPosition({1400 * (Motion::Span(t, 0, 0.3f, Ease::OutBack) - 1 + leaving), 0});
        // The clamp matters during that dip, when 1 - leaving rises above 1 and would make the
        // dusk denser than its palette value.
        dusk.Get<Image>()->SetAlpha(Palette::Dusk.a * Clamp01(1 - leaving));
    });
    return opening;
}

} // namespace

void BuildVoteMark(Node parent, int colorIdx, float delay) {
    const auto mark = parent.Image("VoteMark", "figure/whole/goose_head", {.size = {38, 38}});
    XGlobal::Instance->SetPlayerImgColor(mark, colorIdx);
    // At scale 0 the mark stays unseen until its pop-in starts after the delay.
    mark.Object().SetLocalScale(0);
    Motion::PopsIn(mark, delay);
}

Ref<UISelectOccupationItem> BuildSelectOccupationItem(Node parent) {
    const auto cell = parent.PictureButton("Guess", "kit/row", {.size = {206, 68}});
    const auto item = cell.Add<UISelectOccupationItem>();
    cell.OnClick(item, &UISelectOccupationItem::OnClickItem);
    item->Badge = cell.Image("Badge", "", {Anchor::Left, {8, 2}, {52, 52}});
    item->Name = cell.Label("Name", Place::Filling({66, 0, 10, 4}), {.size = 22, .align = Align::Left});
    item->Item = cell.Add<UISelectButton>();
    item->Item->bg = cell.Object().Get<Image>();
    item->Item->colorBg = {Color::White, Palette::Sun};
    return item;
}

Ref<UISelectOccupation> BuildSelectOccupation(Node parent) {
    const Node screen = parent.Screen("UIAssassinate");
    const auto picker = screen.Add<UISelectOccupation>();
    const Node dialog = screen.Dialog({.size = {720, 510}, .title = "刺杀", .dark = true});
    dialog.Add<PopIn>();
    picker->Question = dialog.Label("Question", {Anchor::Top, {0, -52}, {640, 54}},
                                    {.size = 22, .color = Palette::Cream, .wrap = true});
    // Three cells of 206 take 618 of the 660 between the side insets. The top inset of 110 clears
    // the question, which ends at 52 + 54 = 106.
    picker->Parent = dialog.Grid("Occupations", Place::Filling({30, 110, 30, 100}), {.columns = 3});
    dialog.Button("BtnGuess", {Anchor::Bottom, {0, 30}}, {.text = "刺杀", .tone = Tone::Red})
        .OnClick(picker, &UISelectOccupation::OnClickSendKill);
    dialog.CloseButton().OnClick(picker, &UISelectOccupation::OnClickClose);
    return picker;
}

Ref<Discuss> BuildDiscuss(Node parent) {
    const Node screen = parent.Screen("Discuss_new", Palette::Night);
    // Attached before the rest is built, because the builders below fill its fields and bind
    // clicks to it.
    const auto meeting = screen.Add<Discuss>();
    // The hall keeps its shape, so that its window stays behind the lectern; a taller screen goes on in wall and floor.
    screen.Image("Wall", "meeting/wall", Place::Filling());
    BuildBackdrop(screen, "Hall", "meeting/hall", BackdropFit::Width);

    // The top bar, board and side are laid out by hand inside this frame, so a new size means
    // going through their numbers too.
    const Node panel = screen.Group("Discuss_panel", {.size = {1120, 624}});
    BuildTopBar(panel, meeting);
    BuildBoard(panel, meeting);
    BuildSide(panel, meeting);
    // The picker comes after the panel and the opening after both, so the dialog lies over the
    // board and the opening covers everything while it plays.
    meeting->UIAssassinate = BuildSelectOccupation(screen);
    meeting->opAnimation = BuildOpening(screen);
    return meeting;
}
