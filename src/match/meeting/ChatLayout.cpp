/*
 * Lays out the chat and the screens around it. Each builder makes the nodes, stores those that its
 * component needs in the component's fields and connects the controls to its methods.
 * `BuildRoomChat` wraps the panel of `BuildDiscussChat` in a popup and adds a microphone button.
 * In the panel, text and voice controls share one bar, with the voice button hidden at first.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "core/kit/Motions.h"
#include "core/kit/UISensitiveCheck.h"
#include "match/figure/AvatarLayout.h"
#include "match/meeting/DiscussChat.h"
#include "match/meeting/DiscussChatNew.h"
#include "match/meeting/MicrophoneButton.h"
#include "match/meeting/UIReport.h"

using namespace engine;

namespace {

constexpr float kLineHeight = 76;
constexpr float kControlHeight = 52;

void BuildTextControls(const Node& bar, const Ref<DiscussChat>& chat) {
    const Node controls = bar.Group("TextControls");
    chat->textControls = controls;
    // The right margin of 66 holds the send button, 62 wide, and a gap of 4.
    const auto field = controls
                           .Field("ChatInput", Place::Filling({0, 0, 66, 0}),
                                  {.hint = "说点什么…", .maxLength = DiscussChat::kMaxLength, .textSize = 20})
                           .OnChange(chat, &DiscussChat::OnValueChangedChat);
    field.Add<UISensitiveCheck>(); // Others read what is typed here.
    chat->contentInput = field;
    // Submitting takes the same path as the send button, then gives the focus back so that the
    // player can go on typing.
    field->submitted.Add(chat, [chat] {
        chat->OnClickSend();
        chat->contentInput->Focus();
    });
    chat->wordLimitTxt = controls.Label("WordLimit", {Anchor::TopRight, {-72, 22}, {70, 22}},
                                        {.size = 15, .color = Palette::Steel, .align = Align::Right});
    controls.Button("BtnSend", {Anchor::Right, {}, {62, kControlHeight}}, {.tone = Tone::Blue, .icon = "icons/send"})
        .OnClick(chat, &DiscussChat::OnClickSend);
}

void BuildVoiceControls(const Node& bar, const Ref<DiscussChat>& chat) {
    // Fills the same bar as the text controls, so only one of the two should show at a time.
    const auto talk = bar.Button("BtnTalk", Place::Filling(), {.tone = Tone::Amber}).Hidden();
    // Press and release are reported apart, so that talking can last as long as the button is
    // held.
    talk->onDown.Add(chat, &DiscussChat::OnPointerDownVoiceChat);
    talk->onUp.Add(chat, &DiscussChat::OnPointerUpVoiceChat);
    chat->voiceChatBtn = talk;
    chat->voiceChatTxt = talk.Part<Label>("Text");
    // The faded icon is the backing for an identical one on top, which is filled from the bottom
    // and so can rise like a level.
    const Node meter = talk.Image("Meter", "icons/mic", {Anchor::Left, {10, 2}, {38, 38}}, {.color = Palette::Faded});
    chat->micImg = meter.Image("Level", "icons/mic", Place::Filling());
    chat->micImg->fillFrom = FillFrom::Bottom;

    // The direction of the switch is read from whether the text controls show, so their active
    // state has to stay true to the mode.
    chat->chatSwitchBtn =
        bar.IconButton("BtnSwitch", "icons/mic", {Anchor::TopLeft, {-4, 50}, {48, 48}}).OnClick(chat, [chat] {
            chat->textControls->IsActive() ? chat->OnClickVoiceChat() : chat->OnClickTextChat();
        });
}

} // namespace

// One layout serves both sides: a player's own line is the mirror image, with the portrait and the
// name on the right.
Ref<ComponentChat> BuildChatLine(Node parent, bool mine, bool dead) {
    // The width is read once, so the parent must have its final size before lines are built.
    const Node root =
        parent.Group(mine ? "MyLine" : "OtherLine", {.size = {parent.Frame()->Size().x - 8, kLineHeight}});
    const auto line = root.Add<ComponentChat>();
    const Node portrait = root.Group("Speaker", {mine ? Anchor::Right : Anchor::Left, {}, {54, 58}});
    line->playerImg = BuildActorAvatar(portrait, "Head", Place::Filling(), {AvatarFraming::Portrait});
    line->playerImg->SetGhost(dead);
    // A negative x scale mirrors the head, so the portraits on the two sides face opposite ways.
    if (mine) portrait.Object().FindChild("Head")->SetLocalScale({-1, 1});
    if (dead) portrait.Image("Killed", "icons/cross", {Anchor::Bottom, {0, -6}, {26, 26}});

    // The 58 on the portrait's side clears its width of 54 with a gap of 4.
    const Node words = root.Group("Words", Place::Filling({mine ? 14.0f : 58.0f, 0, mine ? 58.0f : 14.0f, 0}));
    line->nameTxt = words.Label("Name", {.anchor = Anchor::TopEdge, .size = {0, 24}, .margin = {6, 0, 6, 0}},
                                {.size = 16, .align = mine ? Align::Right : Align::Left, .outlined = true});
    // Death comes before ownership: a dead player's own line gets the dead colour too.
    const Color paper = dead ? Palette::Steel : mine ? Color::Hex(0xc9f0ad) : Palette::Cream;
    const Node bubble = words.Image("Bubble", "kit/rounded", Place::Filling({0, 24, 0, 0}), {.color = paper});
    line->contentTxt =
        bubble.Label("Content", Place::Filling({10, 2, 10, 2}), {.size = 18, .align = Align::Left, .wrap = true});

    // Decided when the line is built, so a later change of the setting leaves existing lines as
    // they are. The button takes the corner away from the name.
    if (ConfigDyncmicClient::ins.EnableTestMode) {
        words.PictureButton("Report", "icons/flag", {mine ? Anchor::TopLeft : Anchor::TopRight, {}, {24, 24}})
            .OnClick(line, &ComponentChat::Report);
    }
    return line;
}

Ref<DiscussChat> BuildDiscussChat(Node parent) {
    const Node panel = parent.Image("DiscussChat", "kit/panel_dark", Place::Filling(), {.catchesPointer = true});
    const auto chat = panel.Add<DiscussChat>();
    // The bottom margin of 108 keeps the lines clear of the bar of controls, which is 52 high and
    // raised by 26.
    chat->scroll = panel.List("Lines", Place::Filling({18, 18, 14, 108}), ListKind::Column, {.spacing = 4});

    const Node bar = panel.Group(
        "Controls",
        {.anchor = Anchor::BottomEdge, .at = {0, 26}, .size = {0, kControlHeight}, .margin = {20, 0, 20, 0}});
    BuildTextControls(bar, chat);
    BuildVoiceControls(bar, chat);
    return chat;
}

// Only builds the two pictures; the caller connects the click and keeps `off` to show or hide it.
MicrophoneButton BuildMicrophoneButton(Node parent, const Place& place) {
    const auto button = parent.IconButton("BtnMicrophone", "icons/mic", place);
    // Takes the size and position of the button's icon, so that it covers the icon exactly.
    const Node off = button.Image("Off", "icons/mic_off", {.size = button.Part<UiRect>("Icon")->Size()});
    off.Object().SetLocalPosition(button.Object().FindChild("Icon")->LocalPosition());
    return {button, off};
}

Ref<DiscussChatNew> BuildRoomChat(Node parent) {
    const Node screen = parent.Screen("Discuss_Chat_New");
    const auto popup = screen.Add<DiscussChatNew>();
    const Node frame = screen.Group("Panel", {.size = {520, 560}});
    frame.Add<PopIn>();
    popup->discussChat = BuildDiscussChat(frame);
    frame.CloseButton().OnClick(popup, &DiscussChatNew::OnBack);

    // The positive x offset puts the button outside the panel, past its right edge.
    const auto [button, off] = BuildMicrophoneButton(frame, {Anchor::BottomRight, {80, 14}});
    popup->micBtn = button.OnClick(popup, &DiscussChatNew::EnablMicrophone);
    popup->outImg = off;
    return popup;
}

Ref<UIReport> BuildReport(Node parent) {
    const Node screen = parent.Screen("UIReport");
    const auto report = screen.Add<UIReport>();
    const Node dialog = screen.Dialog({.size = {500, 430}, .title = "举报玩家"});
    dialog.Add<PopIn>();

    const Node reasons = dialog.Column("Reasons", Place::Filling({40, 64, 40, 110}), {.spacing = 14});
    const auto group = reasons.Add<ToggleGroup>();
    for (const char* reason : {"辱骂他人", "作弊或场外串通", "故意挂机", "昵称不当"}) {
        // The list keeps the order of the reasons, so a box's index is its reason's position: 0
        // for the first, 3 for the last.
        report->reportTypeToggleList.push_back(reasons.CheckBox("Reason", {.size = {380, 44}}, reason));
        group->Add(report->reportTypeToggleList.back());
    }
    dialog.Button("Submit", {Anchor::Bottom, {0, 34}}, {.text = "提交举报"}).OnClick(report, &UIReport::OnClick);
    // Shares its handler with the submit button, so telling the two apart is left to
    // `UIReport::OnClick`.
    dialog.CloseButton("CloseButton").OnClick(report, &UIReport::OnClick);
    return report;
}
