/*
 * Assembles the lobby's dialogs and stores the widgets that change later in fields of
 * `UIGameLogin`. `BuildLobbyDialogs` has to run before `UIGameLogin::Start`, which already uses
 * some of those fields. Several buttons share `UIGameLogin::OnClick`, which picks the action by
 * the node's name, so renaming such a node changes or disables its click. The custom invitation
 * stands apart: it has its own component, which is returned to the caller and handles its own
 * buttons.
 */
#include "lobby/home/LobbyDialogsLayout.h"

#include "core/kit/Motions.h"
#include "lobby/home/UICustomInvite.h"
#include "lobby/home/UIGameLogin.h"
#include "lobby/home/UIJoinRoom.h"
#include "match/rariredo/RariredoSkillManage.h"
#include "ui/activity/ActivityLayout.h"

namespace {

using Lobby = Ref<UIGameLogin>;

constexpr int kRoomCodeLength = 16;
constexpr int kMessageLength = 300;
constexpr int kContactLength = 60;

const Place kOnlyAnswer{Anchor::Bottom, {0, 34}, {240, 64}};
// Paired with the place below: offsets of -110 and 110 set the two answers 220 apart around the
// middle.
const Place kLeftAnswer{Anchor::Bottom, {-110, 34}};
const Place kRightAnswer{Anchor::Bottom, {110, 34}};

Node BuildDialog(Node screen, const DialogLook& look) {
    const Node dialog = screen.Dialog(look);
    dialog.Add<PopIn>();
    return dialog;
}

void AddHint(Node dialog, std::string text) {
    // Margins of 40 on both sides leave 460 for the text in a dialog 540 wide; longer hints wrap.
    dialog.Label("Hint", {Anchor::TopEdge, {0, -56}, {0, 72}, {40, 0, 40, 0}},
                 {.text = std::move(text), .size = 22, .wrap = true});
}

void BuildCreateRoom(Node parent, const Lobby& lobby) {
    lobby->createRoom = parent.Screen("CreateRoom");
    const Node dialog = BuildDialog(lobby->createRoom, {.size = {540, 340}, .title = "创建房间"});
    AddHint(dialog, "创建后把房间号告诉朋友，他们就能加入。");
    // `UIGameLogin::UIController` hides this box when the configuration offers no Rariredo entry.
    lobby->dmmBtn = dialog.CheckBox("RariredoRoom", {.at = {10, 0}, .size = {240, 44}}, "捉鬼模式");
    dialog.Button("Create", kOnlyAnswer, {.text = "创建房间"}).OnClick(lobby, &UIGameLogin::OnClickCreatRoom);
    // Hides the dialog directly, so closing it also works during a search, when
    // `UIGameLogin::OnClick` refuses.
    dialog.CloseButton().OnClick(lobby, [lobby] { lobby->createRoom->SetActive(false); });
}

void BuildJoinRoom(Node parent, const Lobby& lobby) {
    const Node screen = parent.Screen("UIJoinRoom");
    const auto popup = lobby->joinRoom = screen.Add<UIJoinRoom>();
    const Node dialog = BuildDialog(screen, {.size = {540, 340}, .title = "加入房间"});
    AddHint(dialog, "输入朋友告诉你的房间号。");
    popup->roomIdInputField = dialog.Field("RoomCode", {.at = {0, 4}, .size = {340, 60}},
                                           {.hint = "房间号", .maxLength = kRoomCodeLength, .textSize = 28});
    // Refuses the ordinary space alone; any other character, a full-width space included, passes
    // this test.
    popup->roomIdInputField->accepts = [](char32_t typed) { return typed != U' '; };
    // Submitting the field calls `JointRoom` directly, while the "Join" button reaches it through
    // `OnClick` and its check for a running search.
    popup->roomIdInputField->submitted.Add(lobby, &UIGameLogin::JointRoom);
    dialog.Button("Close", kLeftAnswer, {.text = "取消", .tone = Tone::Plain}).OnClick(popup, &UIJoinRoom::OnClick);
    dialog.Button("Join", kRightAnswer, {.text = "加入"}).OnClick(lobby, &UIGameLogin::OnClick);
    // The name selects the branch that calls `joinRoom->OnBack()`. "CloseButton" would hide the
    // gold dialog instead.
    dialog.CloseButton("JoinRoomClose").OnClick(lobby, &UIGameLogin::OnClick);
}

void BuildFeedback(Node parent, const Lobby& lobby) {
    lobby->feedback = parent.Screen("Feedback");
    const Node dialog = BuildDialog(lobby->feedback, {.size = {640, 460}, .title = "意见反馈"});
    lobby->feedbackContent =
        dialog.Field("Content", {Anchor::Top, {0, -66}, {560, 210}},
                     {.hint = "告诉我们你的想法…", .maxLength = kMessageLength, .multiline = true});
    // The message field runs from 66 to 276 below the top edge, so starting at 288 leaves a gap of
    // 12.
    lobby->feedbackContact = dialog.Field("Contact", {Anchor::Top, {0, -288}, {560, 52}},
                                          {.hint = "你的联系方式", .maxLength = kContactLength});
    dialog.Button("Send", kOnlyAnswer, {.text = "提交", .icon = "icons/send"})
        .OnClick(lobby, &UIGameLogin::OnClickSendFeedback);
    dialog.CloseButton().OnClick(lobby, &UIGameLogin::OnClickCloseFeedback);
}

void BuildReceivedGold(Node parent, const Lobby& lobby) {
    lobby->UI_GetGold = parent.Screen("UI_GetGold");
    const Node dialog = BuildDialog(lobby->UI_GetGold, {.size = {440, 390}, .title = "获得奖励"});
    BuildPrizeShowcase(dialog, "icons/gold", {Anchor::Top, {0, -52}, {190, 190}});
    // Stays without a text here; `UIGameLogin::OnFreeGoldPaid` writes the sum when it opens the
    // dialog.
    lobby->receivedGold = dialog.Label("Sum", {Anchor::Top, {0, -230}, {300, 54}}, {.size = 38});
    dialog.Button("CloseButton", kOnlyAnswer, {.text = "确定"}).OnClick(lobby, &UIGameLogin::OnClick);
}

void BuildRariredoPage(Node parent, const Lobby& lobby) {
    const Node dialog = BuildSkillPage(parent);
    // The field holds the dialog's parent, the whole page, and not the dialog alone.
    lobby->rariredoPage = dialog.Object().Parent();
    // Relies on `BuildSkillPage` having made a node of exactly this name, which the start button
    // then fills.
    const Node answer = dialog.Object().FindChild("Answer");
    const auto start = answer.Button("MatchRariredo", Place::Filling(), {.textSize = 30});
    // A mode string of its own tells `OnClickStartMatch` that the player has already come by way
    // of the page.
    start.OnClick(lobby, [lobby] { lobby->OnClickStartMatch("MatchRariredo"); });
    lobby->rariredoMatchTxts.push_back(start.Part<Label>("Text"));
    dialog.CloseButton().OnClick(lobby, &UIGameLogin::CloseRariredoPage);
}

/// It keeps to the top of the screen, clear of every start button: only those can cancel the search that it is about.
void BuildNetworkPanel(Node parent, const Lobby& lobby) {
    const Node panel =
        parent.Image("UI_Net", "kit/panel", {Anchor::Top, {0, -72}, {640, 116}}, {.catchesPointer = true});
    panel.Add<Canvas>()->order = 1; // Above the pass, which stays open during its search.
    lobby->UI_Net = panel.Hidden();
    panel.Image("Icon", "icons/warning", {Anchor::Left, {26, 3}});
    // The right margin of 160 clears the button, which takes 26 + 124 = 150, and the left one of
    // 104 clears the icon.
    panel.Label("Message", Place::Filling({104, 14, 160, 20}),
                {.text = "迟迟没有找到对局。请检查网络，或再按一次开始按钮取消。",
                 .size = 20,
                 .align = Align::Left,
                 .wrap = true});
    panel.Button("BTN_NET", {Anchor::Right, {-26, 0}, {124, 56}}, {.text = "确定", .tone = Tone::Blue})
        .OnClick(lobby, &UIGameLogin::OnClick);
}

} // namespace

void BuildLobbyDialogs(Node parent, Ref<UIGameLogin> lobby) {
    BuildCreateRoom(parent, lobby);
    BuildJoinRoom(parent, lobby);
    BuildFeedback(parent, lobby);
    BuildReceivedGold(parent, lobby);
    BuildRariredoPage(parent, lobby);
    BuildNetworkPanel(parent, lobby);
}

Ref<UICustomInvite> BuildCustomInvite(Node parent) {
    const Node screen = parent.Screen("UICustomInvite");
    const auto invite = screen.Add<UICustomInvite>();
    const Node dialog = BuildDialog(screen, {.size = {540, 300}, .title = "加入房间"});
    // Shifts the whole dialog, so the places below remain relative to its frame.
    dialog.Frame()->SetAnchoredPosition({0, -24}); // Its title stays clear of a new fan's card at the top.
    invite->NameTxt = dialog.Label("Name", {.at = {0, 56}, .size = {440, 46}}, {.size = 30, .color = Palette::Coral});
    dialog.Label("Message", {.at = {0, 8}, .size = {440, 40}}, {.text = "邀请你一起玩"});
    dialog.Button("Exit", kLeftAnswer, {.text = "取消", .tone = Tone::Plain})
        .OnClick(invite, &UICustomInvite::OnExitBtnClick);
    dialog.Button("Accept", kRightAnswer, {.text = "加入"}).OnClick(invite, &UICustomInvite::OnJoinBtnClick);
    return invite;
}
