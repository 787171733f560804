// The lobby screen. Its upper left corner belongs to the profile badge and its lower left to the chat bar, which are
// menus of the social layer.

#include "core/kit/Backdrop.h"
#include "core/kit/Motions.h"
#include "lobby/events/UIPetActivity.h"
#include "lobby/home/LobbyDialogsLayout.h"
#include "lobby/home/LobbyFigure.h"
#include "lobby/home/UIGameLogin.h"
#include "lobby/wheels/UITask.h"
#include "match/figure/AvatarLayout.h"
#include "net/lobby/RpcRoom.h"
#include "social/menus/MenuUI.h"

namespace {

using Lobby = Ref<UIGameLogin>;

constexpr float kEdge = 16;
// Shared by the start column, its rows and the start buttons, so they keep one width.
constexpr float kStartWidth = 330;
constexpr Vec2 kDoorSize{68, 68};
constexpr Vec2 kToolSize{52, 52};
constexpr int kNameLength = 16;

void BuildScenery(Node screen) {
    // Goes under the home node and not under "gamelogin", so hiding the lobby screen leaves the
    // scenery in place.
    BuildBackdrop(screen, "Title", "lobby/title");
    screen.Image("Logo", "lobby/logo", {.at = {0, 182}, .size = {440, 110}}).Add<Sway>(1, 6);
}

void BuildPlayer(Node screen, const Lobby& lobby) {
    // A stand of 1 by 1 serves as a single point from which the bird, the name field and the dice
    // are placed.
    const Node stand = screen.Group("Player", {.at = {0, -156}, .size = {1, 1}});
    const Node bird = stand.Group("Figure", {Anchor::Bottom, {}, {170, 250}});
    const auto figure = bird.Add<LobbyFigure>();
    figure->avatar = BuildActorAvatar(bird, "Avatar", {Anchor::Bottom, {}, {378, 300}}, {AvatarFraming::WithPet, true});
    // Clicks belong to the group of 170 by 250, although the avatar inside it has a larger box of
    // 378 by 300.
    bird.Pointer()->onClick.Add(figure, &LobbyFigure::Honk);

    lobby->nameInput =
        stand.Field("NameInput", {.at = {-14, -48}, .size = {236, 48}}, {.hint = "输入昵称", .maxLength = kNameLength});
    lobby->nameInput->editEnded.Add(lobby, &UIGameLogin::SavePlayerName);
    // Two events with two jobs: each change updates the start buttons and the note, while the name
    // is saved when editing ends.
    lobby->nameInput->changed.Add(lobby, &UIGameLogin::OnNameChanged);
    // Starts hidden; `UIGameLogin::OnNameChanged` shows it for as long as the field is empty.
    const Node note = stand.Image("NameNeeded", "kit/pill", {.at = {10, -2}, .size = {330, 38}}).Hidden();
    note.Label("Text", Place::Filling({16, 0, 16, 0}),
               {.text = "先起个昵称才能开始", .size = 19, .color = Palette::Sun});
    lobby->nameNeeded = note;
    stand.IconButton("BTN_RANDNAME", "icons/dice", {.at = {134, -48}, .size = kToolSize})
        .OnClick(lobby, &UIGameLogin::OnClickRandName);
}

void BuildFreeGold(Node bar, const Lobby& lobby) {
    const Node offer = bar.Group("UI_ADGold", {.size = {172, 50}});
    lobby->UI_ADGold = offer;
    const auto watch =
        offer.Button("Button_get", {Anchor::Left, {}, {160, 50}}, {.tone = Tone::Amber, .icon = "icons/video"});
    lobby->offeredGold = watch.OnClick(lobby, &UIGameLogin::OnClick).Part<Label>("Text");
    // Insets of 48 on both sides leave 64 of the button's 160 for the sum. On the right they clear
    // the coin, which takes 14 + 32 = 46.
    lobby->offeredGold->Frame().SetOffsets({48, 5}, {-48, 0});
    watch.Image("Coin", "icons/gold", {Anchor::Right, {-14, 2}, {32, 32}}).Add<Sway>(10, 1.6f);
    // Not to be confused with "CloseButton": in `UIGameLogin::OnClick` this name hides the offer,
    // the other one hides the dialog of the gold received.
    offer.PictureButton("ButtonClose", "kit/close", {Anchor::TopRight, {-2, 9}, {26, 26}})
        .OnClick(lobby, &UIGameLogin::OnClick);
}

void BuildTopBar(Node screen, const Lobby& lobby) {
    const Node bar = screen.Row("TopBar", {Anchor::TopRight, {-kEdge, -12}, {720, kToolSize.y}},
                                {.spacing = 10, .align = Anchor::Right});
    BuildFreeGold(bar, lobby);
    lobby->goldText = bar.Counter("Gold", "icons/gold", {.size = {140, 40}});
    lobby->couponTxt = bar.Counter("Coupons", "icons/coupon", {.size = {120, 40}});
    const auto tool = [&](const char* name, const char* icon) {
        return bar.IconButton(name, icon, {.size = kToolSize});
    };
    tool("BTN_TEACH", "icons/help").OnClick(lobby, &UIGameLogin::OnClick);
    // Feedback and quitting have handlers of their own, so they work during a search, when
    // `OnClick` answers with a tip.
    tool("BTN_FEEDBACK", "icons/mail").OnClick(lobby, &UIGameLogin::OnClickFeedback);
    lobby->optionBtn = tool("BtnOption", "icons/gear").OnClick(lobby, &UIGameLogin::OnClick);
    tool("BTN_QUIT", "icons/door").OnClick(lobby, &UIGameLogin::OnClickQuit);
}

/// The day's missions fold out beside their button.
Node BuildGoals(Node screen, Node events) {
    const Node goals = BuildDailyMissions(screen, {Anchor::TopLeft, {104, -100}, {300, 236}})->Object();
    goals.Hidden().Add<PopIn>();

    const Ref<SceneObject> drawer = goals;
    // The drawer is both the owner of the click and what it toggles; the lobby takes no part, so
    // this works during a search too.
    return events.IconButton("BTN_GOALS", "icons/calendar", {.size = kDoorSize}, "每日目标").OnClick(drawer, [drawer] {
        drawer->SetActive(!drawer->IsActive());
    });
}

// `name` is the key by which `UIGameLogin::OnClick` finds the action, and a name unknown there
// does nothing. A new door therefore needs a branch or a map entry in that class as well.
Node BuildDoor(Node row, const Lobby& lobby, const char* name, const char* icon, const char* caption) {
    return row.IconButton(name, icon, {.size = kDoorSize}, caption).OnClick(lobby, &UIGameLogin::OnClick);
}

void BuildEvents(Node screen, const Lobby& lobby) {
    // Five doors of 68 and four gaps of 21 take 340 + 84 = 424 of the column's 440, so a sixth
    // would not fit.
    const Node events = screen.Column("Events", {Anchor::TopLeft, {kEdge + 6, -104}, {kDoorSize.x, 440}},
                                      {.spacing = 21, .align = Anchor::Top});
    // `BuildGoals` returns the button, not the drawer, so `taskUI` switches the way in to the
    // missions.
    lobby->taskUI = BuildGoals(screen, events);
    lobby->passBtn = BuildDoor(events, lobby, "BTN_PASS", "icons/pass", "通行证");
    // The pass leads into a classic match, so it has to be greyed out with the other start buttons
    // while the name is empty.
    lobby->startButtons.push_back(lobby->passBtn->Get<Button>());
    BuildDoor(events, lobby, "BTN_WHEEL", "icons/wheel", "金币转盘");
    lobby->weekendBtn = BuildDoor(events, lobby, "BTN_WEEKEND", "icons/gift", "周末抽奖");
    lobby->petEventBtn = BuildDoor(events, lobby, "BTN_PET", "icons/paw", "宠物活动");
    // As a child of the pet door, the dot disappears together with it.
    lobby->dot = Node(lobby->petEventBtn).Image("Dot", "kit/badge", {Anchor::TopRight});
}

void BuildDoors(Node column, const Lobby& lobby) {
    // Four doors of 68 and three gaps of 16 take 320 of the width of 330.
    const Node doors =
        column.Row("Doors", {.size = {kStartWidth, kDoorSize.y + 28}}, {.spacing = 16, .align = Anchor::Top});
    BuildDoor(doors, lobby, "BTN_SHOP", "icons/shop", "商店");
    lobby->suitButton = BuildDoor(doors, lobby, "BTN_SUIT", "icons/shirt", "套装");
    // Friends and ranks go straight to the social menu, past the search check in
    // `UIGameLogin::OnClick`. `MenuUI::ins` is read at the click, so the menu need not exist while
    // the lobby is being built.
    doors.IconButton("BTN_FRIEND", "icons/friends", {.size = kDoorSize}, "好友").OnClick(lobby, [] {
        ZORP::MenuUI::ins->OnClickFriend(0);
    });
    doors.IconButton("BTN_RANK", "icons/rank", {.size = kDoorSize}, "排行").OnClick(lobby, [] {
        ZORP::MenuUI::ins->OnClickRank();
    });
}

// How one start button looks and which mode it asks for. `mode` is kept as a bare pointer by the
// click handler, so it must point to text that outlives the button, such as a literal.
struct StartLook {
    const char* mode;
    const char* title;
    const char* picture;
    Tone tone;
    float height;
};

/// A picture, the mode's name, and under that the "Text" that the screen writes.
Node BuildStart(Node column, const Lobby& lobby, const char* name, const StartLook& look) {
    // Text, picture and insets scale with the height. At 116 the picture is 90.48 wide around a
    // centre 57 from the left edge, so it ends at 102.24, just short of the labels' inset of 104.
    const float height = look.height;
    const auto button =
        column.Button(name, {.size = {kStartWidth, height}}, {.tone = look.tone, .textSize = height * 0.38f});
    // Copies the pointer out of `look`, because that reference is no longer valid when the click
    // comes.
    button.OnClick(lobby, [lobby, mode = look.mode] { lobby->OnClickStartMatch(mode); });
    lobby->startButtons.push_back(button);
    button.Image("Picture", look.picture, {.at = {-108, 4}, .size = Vec2(height * 0.78f)}, {.keepAspect = true});
    button.Label("Mode", {Anchor::TopEdge, {0, -height * 0.08f}, {0, height * 0.3f}, {104, 0, 18, 0}},
                 {.text = look.title, .size = 20});
    // Leaves the upper part to the mode's name: at a height of 116 the text lies 13.92 above the
    // bottom and 37.12 below the top, which makes it 64.96 high.
    button.Part<Label>("Text")->Frame().SetOffsets({104, height * 0.12f}, {-18, -height * 0.32f});
    return button;
}

void BuildStarts(Node column, const Lobby& lobby) {
    const Node rooms = column.Row("Rooms", {.size = {kStartWidth, 56}}, {.spacing = 8});
    // Half of what remains after the gap: (330 - 8) / 2 = 161, and 161 + 8 + 161 fills the row.
    const Place half{.size = {(kStartWidth - 8) / 2, 56}};
    rooms.Button("BTN_CREATE", half, {"创建房间", Tone::Blue, "icons/home", 18}).OnClick(lobby, &UIGameLogin::OnClick);
    rooms.Button("BTN_JOIN", half, {"加入房间", Tone::Blue, "icons/key", 18}).OnClick(lobby, &UIGameLogin::OnClick);

    const StartLook rariredo{"Rariredo", "捉鬼模式", "lobby/modes/rariredo", Tone::Amber, 84};
    // Both buttons are built, this one hidden, and `UIGameLogin::UIController` later shows the one
    // that the configuration asks for. If the setting is out of range, this starting state
    // remains.
    lobby->btn_IOSpeekaboo = BuildStart(column, lobby, "StartRariredoAtOnce", rariredo).Hidden();
    lobby->btn_ModeSwitch = BuildStart(column, lobby, "StartRariredo", rariredo);
    // Both labels are registered, so the search text reaches whichever button is showing.
    for (const Node button : {lobby->btn_IOSpeekaboo, lobby->btn_ModeSwitch})
        lobby->rariredoMatchTxts.push_back(button.Part<Label>("Text"));

    const StartLook classic{"Classic", "经典对局", "lobby/modes/classic", Tone::Green, 116};
    lobby->matchTxt = BuildStart(column, lobby, "StartClassic", classic).Part<Label>("Text");
}

/// Under the name, above the gap between the chat line and the start button that a banner advert takes.
void BuildSmallPrint(Node screen, const Lobby& lobby) {
    // Two links of 124, the version of 76 and two gaps of 4 take 332 of the 340.
    const Node row = screen.Row("SmallPrint", {Anchor::Bottom, {14, 68}, {340, 24}}, {.spacing = 4});
    const auto look = [](std::string text) {
        return TextLook{.text = std::move(text), .size = 15, .color = Palette::Cream.WithAlpha(0.8f), .bold = false};
    };
    const auto link = [&](const char* name, const char* text) {
        const auto button = row.PictureButton(name, {}, {.size = {124, 24}});
        button.Label("Text", Place::Filling(), look(text));
        return button;
    };
    link("Privacy", "隐私政策").OnClick(lobby, &UIGameLogin::OnClickPrivacy);
    link("Agreement", "用户协议").OnClick(lobby, &UIGameLogin::OnClickagreement);
    // Empty for now; `UIGameLogin::Show` writes the version.
    lobby->verTxt = row.Label("Version", {.size = {76, 24}}, look({}));
}

} // namespace

// The component is created first because the builders write their widgets into it. `Show` and
// `Start` use those fields without checking them, so the screen stays hidden here and must not be
// shown before the last builder has run.
Ref<UIGameLogin> BuildLobby(Node home, Node windows) {
    BuildScenery(home);
    const Node screen = home.Group("gamelogin").Hidden();
    const Lobby lobby = screen.Add<UIGameLogin>();
    screen.Add<RpcRoom>();

    BuildPlayer(screen, lobby);
    BuildTopBar(screen, lobby);
    BuildEvents(screen, lobby);
    // The doors (96), the rooms (56), one Rariredo button (84) and the classic one (116) add up to
    // 352 of the 400, before any spacing.
    const Node column =
        screen.Column("Starts", {Anchor::BottomRight, {-kEdge, kEdge}, {kStartWidth, 400}}, {.align = Anchor::Bottom});
    BuildDoors(column, lobby);
    BuildStarts(column, lobby);
    BuildSmallPrint(screen, lobby);
    BuildPetActivity(screen, {Anchor::BottomLeft, {116, 76}, {280, 88}});
    BuildLobbyDialogs(windows, lobby);
    return lobby;
}
