// The lobby's ways into a match: the quick match with its search, and custom rooms.

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "core/screens/UIManager.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "lobby/LobbyTexts.h"
#include "lobby/home/Feedback.h"
#include "lobby/home/UIGameLogin.h"
#include "lobby/home/UIJoinRoom.h"
#include "net/lobby/RpcRoom.h"
#include "net/session/LoginHelper.h"
#include "ui/activity/ActivityPopups.h"

namespace {

// `time` counts ticks, so it holds seconds only while a tick lasts one second.
constexpr float kTickSeconds = 1;
/// After this many seconds a search blames the network.
constexpr int kPatience = 30;

} // namespace

void UIGameLogin::OnClickStartMatch(std::string_view mode) {
    // This button leaves `gameMode` as it is. The "Rariredo" button has set it by then, and may
    // have done no more than open the page.
    if (mode == "MatchRariredo") return QuicklyMatchStart();
    // The mode follows the button even during a search; the search itself keeps the mode it was sent with.
    if (mode == "Classic") {
        XGlobal::gameMode = GameMode::Classic;
        TrafficPermitMatch();
    } else if (mode == "Rariredo") {
        XGlobal::gameMode = GameMode::Rariredo;
        RariredoMatch();
    }
}

bool UIGameLogin::HasPass() {
    return ConfigDyncmicClient::ins.PassOpen && !XGlobal::Instance->passDataBases.empty();
}

// `action` is set before the pass screen opens, because UIGataPass hides its match button while
// its `action` is empty.
void UIGameLogin::TrafficPermitMatch() {
    if (!HasPass()) return QuicklyMatchStart(); // During a search this cancels it.
    action = {this, &UIGameLogin::QuicklyMatchStart};
    UIManager::Instance->ShowUI(UiType::Screen, "GataPass");
}

// Three ways on: straight to StartGame without the pop-ups, to the page with its own start button,
// or to the usual quick start.
void UIGameLogin::RariredoMatch() {
    if (btn_IOSpeekaboo->IsActive()) {
        XGlobal::matchType = MatchType::QuickMatch;
        StartGame();
    } else if (ConfigDyncmicClient::ins.ItemOpen) {
        rariredoPage->SetActive(true);
    } else {
        QuicklyMatchStart();
    }
}

void UIGameLogin::QuicklyMatchStart() {
    XGlobal::matchType = MatchType::QuickMatch;
    // The running search is tested first, so a click that cancels never rolls for a pop-up.
    // Otherwise a successful roll puts StartGame off until the finish callback.
    if (isMatching || !ActivityPopups::Roll(ActivityPopups::Occasion::BeforeMatch, *this)) return StartGame();
    AddFinishCallback({this, &UIGameLogin::StartGame});
    uIItmes.Show();
}

// Works as a switch: a second call during a search cancels it. Nothing is sent to the room yet;
// the first UpdateMatch does that.
void UIGameLogin::StartGame() {
    if (isMatching) return CancelMatch();
    if (nameInput->Text().empty()) return;
    isMatching = true;
    time = 0;
    ShowSearch();
    Every(kTickSeconds, kTickSeconds, &UIGameLogin::UpdateMatch);
}

void UIGameLogin::CancelMatch() {
    // Until the first tick has sent the request, there is nothing to call off at the server.
    if (isStartMatch) LoginHelper::ins.CancelMatch();
    // Both flags fall before ShowSearch, which reads `isMatching` to choose the captions and
    // unlock the name.
    isMatching = isStartMatch = false;
    ShowSearch();
    CancelCall(&UIGameLogin::UpdateMatch);
}

void UIGameLogin::CloseRariredoPage() {
    if (!isMatching) rariredoPage->SetActive(false);
}

// Custom rooms skip the search: StartMatch is called at once and `isMatching` stays false, so no
// timer runs.
void UIGameLogin::OnClickCreatRoom() {
    if (isMatching) return;
    XGlobal::matchType = MatchType::CustomRoom;
    XGlobal::gameMode = dmmBtn->IsOn() ? GameMode::Rariredo : GameMode::Classic;
    StartMatch();
}

void UIGameLogin::OnClickJoinRoom() {
    if (!isMatching) UIManager::Instance->ShowUI(UiType::Popup, joinRoom->Object().Name());
}

// The room code is not passed along; StartMatch reads it from the popup's input field.
void UIGameLogin::JointRoom() {
    XGlobal::matchType = MatchType::JoinRoom;
    StartMatch();
}

void UIGameLogin::UpdateMatch() {
    ++time;
    ShowSearch();
    // Ticks 1 to 30 report waiting. From tick 31 on, the network notice is shown instead, but the
    // search and its timer go on until cancelled.
    if (time > kPatience) return UI_Net->SetActive(true);
    // The exchange answers the old flag, so the request goes out once per search, on its first
    // tick.
    if (!std::exchange(isStartMatch, true)) StartMatch();
    Feedback::SendWaiting();
}

// Shared end of all three ways in, told apart by `matchType`, which must be set beforehand.
// Without an RpcRoom nothing is sent and the name is not saved.
void UIGameLogin::StartMatch() {
    const auto room = Object().Get<RpcRoom>();
    if (!room) return;
    const int mode = static_cast<int>(XGlobal::gameMode);
    if (XGlobal::matchType == MatchType::QuickMatch) {
        room->QuickMatch(mode);
    } else if (XGlobal::matchType == MatchType::CustomRoom) {
        XGlobal::isMaster = true;
        room->CreateRoom(mode);
    } else if (XGlobal::matchType == MatchType::JoinRoom) {
        room->JoinRoom(joinRoom->roomIdInputField->Text());
    }
    SavePlayerName();
}

// Derives the captions and the name lock from `isMatching`, `gameMode` and `time`, so call it
// after changing them. Only the searched mode's labels count; the others keep the play caption.
void UIGameLogin::ShowSearch() {
    const auto captionOf = [this](GameMode mode) {
        if (!isMatching || XGlobal::gameMode != mode) return LobbyTexts::kPlay.Get();
        return LobbyTexts::Searching(time);
    };
    matchTxt->SetText(captionOf(GameMode::Classic));
    for (const auto& label : rariredoMatchTxts) label->SetText(captionOf(GameMode::Rariredo));
    nameInput->SetInteractable(!isMatching);
}
