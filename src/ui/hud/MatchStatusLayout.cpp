/*
 * Builds the status part of the match HUD and stores its nodes in IngameContent, which receives
 * the clicks. BuildMatchStatus creates that component first, since the builders fill its fields
 * and bind buttons to it. The task list, room panel, banner and room name start hidden, each to be
 * shown when its moment comes. The countdown to the match is the one piece that runs by itself,
 * through ReadyCountdown.
 */
#include <fmt/core.h>

#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "match/roles/ClearView.h"
#include "protocol/MatchRules.h"
#include "ui/hud/IngameContent.h"

namespace {

constexpr float kListWidth = 330;
constexpr float kEdge = 12;
constexpr int kLongestAccountId = 19;

/// Counts down to the start of the match while it is shown.
class ReadyCountdown : public Component {
    // The count hangs on being enabled, so each showing starts again from kReadyTime.
    void OnEnable() override { StartRoutine(Count()); }

    Routine Count() {
        // The cast drops any fraction, and the loop stops before 0: the last figure written is 1,
        // which gets its full second too.
        for (int left = static_cast<int>(MatchRules::kReadyTime); left > 0; --left) {
            Object().Get<Label>()->SetText(LanguageConfig::Format("{0} 秒后开始游戏", left));
            // Each figure starts 12 percent too large and settles in a quarter of a second, well
            // before the next one arrives.
            Object().SetLocalScale(1.12f);
            engine::Tween::Scale(Object(), 1, 0.25f);
            engine::Audio::Play("ui/tick");
            co_await engine::Seconds(1);
        }
    }
};

// Count, code, invitation, tip and start button are stored and hidden separately, so each can be
// shown without the others.
void BuildRoomPanel(Node parent, const Ref<IngameContent>& status) {
    const Node count = parent.Image("PlayerCount", "kit/pill", {Anchor::Top, {0, -14}, {170, 48}}).Hidden();
    count.Image("Icon", "icons/friends", {Anchor::Left, {4, 2}, {54, 54}});
    count.Label("Now", {Anchor::Right, {-70, 0}, {44, 44}}, {.size = 28, .color = Color::White, .align = Align::Right});
    count
        .Label("Seats", {Anchor::Right, {-12, 0}, {54, 44}},
               {.size = 22, .color = Palette::Steel, .align = Align::Left})
        ->SetText(fmt::format("/ {}", MatchRules::kSeats));
    // Keeps the whole pill rather than the label, so that icon and figures appear together.
    status->roomPlayerNumTxtContent = count;

    // Down the right edge, under the top bar, where the waiting room shows open space: on the left the players who
    // join would stand under it.
    const Node code =
        parent.Image("RoomCode", "kit/panel_dark", {Anchor::TopRight, {-kEdge, -96}, {300, 112}}).Hidden();
    code.Label("Title", {Anchor::Top, {0, -14}, {250, 26}}, {.text = "房间号", .size = 18, .color = Palette::Cream});
    status->roomIDTxt = code.Label("Code", {Anchor::Top, {0, -38}, {260, 50}}, {.size = 38, .color = Palette::Sun});

    // Sits 6 units under the room code: 96 + 112 + 6 = 214. The tip below follows the same sum
    // with a gap of 8, 214 + 52 + 8 = 274, so a change of height in one plate moves those under
    // it.
    const Node invite = parent.Group("Invite", {Anchor::TopRight, {-kEdge, -214}, {300, 52}}).Hidden();
    status->InviteFriendIF = invite.Field("InviteFriendIF", {Anchor::Left, {}, {186, 52}},
                                          {.hint = "好友ID", .maxLength = kLongestAccountId, .textSize = 20});
    invite.Button("BtnInvite", {Anchor::Right, {}, {108, 52}}, {.text = "邀请", .tone = Tone::Blue, .textSize = 22})
        .OnClick(status, &IngameContent::OnInviteClick);
    status->friendCanvas = invite;

    const Node tip =
        parent
            .Image("MasterTip", "kit/rounded", {Anchor::TopRight, {-kEdge, -274}, {300, 66}}, {.color = Palette::Plate})
            .Hidden();
    tip.Label("Text", Place::Filling({12, 4, 12, 4}),
              {.text = "提醒：请将房间号告知朋友，不然朋友无法加入你的游戏",
               .size = 17,
               .color = Palette::Cream,
               .wrap = true});
    status->creatRoomTip = tip;
    // A player who walks to the left side carries the room under them; then they fade.
    for (const Node& plate : {code, invite, tip}) plate.Add<ClearView>()->overPlayers = true;
    status->roomStartBtn =
        parent.Button("RoomStart", {Anchor::Bottom, {0, 76}, {250, 76}}, {.text = "开始游戏", .textSize = 32})
            .OnClick(status, &IngameContent::OnClick)
            .Hidden();

    // Low enough that a floating tip, which rises over the player count, leaves it to be read.
    const Place underCount{.anchor = Anchor::Top, .at = {0, -150}, .size = {420, 48}, .pivot = Vec2{0.5f, 0.5f}};
    // The pivot in the middle of underCount makes the label swell evenly to all sides when
    // ReadyCountdown scales it.
    const Node countdown = parent.Label("ReadyCountdown", underCount, {.size = 32, .outlined = true}).Hidden();
    // Added once the label is already hidden, so the count waits for the first showing instead of
    // starting while the HUD is built.
    countdown.Add<ReadyCountdown>();
    status->gameReadyCountdownTxt = countdown;
}

void BuildTaskList(Node parent, const Ref<IngameContent>& status) {
    status->missionSlider = parent.Bar("TaskProgress", {Anchor::TopLeft, {kEdge, -32}, {kListWidth, 30}});
    // The slider sits inside a track, and it is the track that is hidden. Showing the bar means
    // activating the slider's parent.
    const Node track = Node(status->missionSlider->Object().Parent()).Hidden();
    track.Label("Text", Place::Filling({14, 0, 14, 0}), {.text = "任务总进度", .size = 16, .outlined = true});

    // Comes to -342, the drawer's full width, which puts the shut drawer just beyond the left edge
    // of the screen.
    const float closed = -(kListWidth + kEdge);
    const Node drawer = parent.Group("TaskList", {Anchor::TopLeft, {closed, -68}, {kListWidth + kEdge, 44}}).Hidden();
    status->missionContent = drawer.Frame();
    // Hangs out past the drawer's right edge, so it can still be reached while the drawer is shut.
    drawer.IconButton("BtnStorage", "hud/actions/tasks", {Anchor::TopRight, {45, 42}, {42, 42}})
        .OnClick(status, &IngameContent::OnClick);

    // Starts with no height and grows with its lines through fit. The backing is added to this
    // same node so that it grows along with them.
    const Node lines = drawer.Column("Lines", {Anchor::TopRight, {}, {kListWidth, 0}},
                                     {.spacing = 0, .padding = 8, .align = Anchor::TopLeft, .fit = true});
    const auto backing = lines.Add<Image>();
    backing->SetSprite("kit/rounded");
    backing->SetColor(Palette::Plate);
    status->missionLines = lines;
    // The 16 taken off the width are the column's padding of 8 on either side, which leaves 314.
    status->explainTxt =
        lines.Label("Goal", {.size = {kListWidth - 16, 28}}, {.size = 18, .color = Palette::Sun, .align = Align::Left});
    lines.Group("End", {.size = {1, 1}});
}

} // namespace

Ref<IngameContent> BuildMatchStatus(Node parent) {
    const Node root = parent.Group("IngameContent");
    const auto status = root.Add<IngameContent>();

    status->nickNames = root.Group("NickNames");
    status->bannerImg = root.Image("BannerBacking", "kit/inset_dark", {Anchor::Bottom, {0, -8}, {440, 74}}).Hidden();
    status->roomNameTxt = root.Counter("RoomName", "icons/pin", {Anchor::BottomLeft, {kEdge + 6, 18}, {250, 40}});
    // Hides the label's parent, so the pin icon goes with the text.
    status->roomNameTxt->Object().Parent()->SetActive(false);
    BuildTaskList(root, status);
    BuildRoomPanel(root, status);
    BuildGhostCard(root, status);
    return status;
}
