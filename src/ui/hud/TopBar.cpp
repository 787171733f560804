/*
 * Runs the bar at the top of the screen: it opens screens, switches microphone and speaker, shows
 * the ping and picks the buttons that suit the game state. The voice settings live in XGlobal, and
 * the two images are marks that show while a device is off. Start draws everything from the
 * current state, then registers for messages, and HandMsg keeps the bar in step from there.
 */
#include "ui/hud/TopBar.h"

#include <fmt/core.h>

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "core/ports/AdRequests.h"
#include "core/ports/MatchVoice.h"
#include "core/ports/Reporter.h"
#include "core/screens/UIManager.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "net/battle/BattleServer.h"
#include "net/session/BattleServerHelper.h"

namespace {

constexpr int kRoomVoice = 1; // A value of `ChatType`.
constexpr int kOwnMapView = 0;

} // namespace

void TopBar::Start() {
    Every(1, 1, &TopBar::UpdatePing);
    microphoneImg->SetActive(!XGlobal::enableMicrophone());
    volumeImg->SetActive(!XGlobal::enableSpeaker());
    const bool hasVoice = ConfigDyncmicClient::ins.ChatType == kRoomVoice;
    microphoneBtn->SetActive(hasVoice);
    volumeBtn->SetActive(hasVoice);
    // The room may have been entered in this same frame.
    HandleGameStateChange(XGlobal::gameState);
    MsgFacade::Register(this);
}

void TopBar::OnClick(SceneObject& go) {
    // Buttons are told apart by node name alone, so renaming a node in the layout silently cuts it
    // off from its action.
    const std::string& name = go.Name();
    if (name == "BtnOption") {
        UIManager::Instance->ShowUI(UiType::Screen, "Option", 0);
    } else if (name == "BtnMap") {
        UIManager::Instance->ShowUI(UiType::Screen, "Map", kOwnMapView);
    } else if (name == "BtnShop") {
        UIManager::Instance->ShowUI(UiType::Screen, "shop");
        AdRequests::ShowAD(ConfigDyncmicClient::ins.EnableShopAD);
        Reporter::Event("ShopOpen");
    } else if (name == "BtnChat") {
        UIManager::Instance->ShowUI(UiType::Popup, "Discuss_Chat_New");
    } else if (name == "BtnMicrophone") {
        // The mark is visible while the microphone is off, so its visibility is also the state
        // wanted next: mark shown gives true, which turns the microphone on and hides the mark.
        EnableMicrophone(microphoneImg->IsActive());
    } else if (name == "Volume") {
        EnableMute(volumeImg->IsActive());
    }
}

void TopBar::EnableMicrophone(bool state) {
    microphoneImg->SetActive(!state);
    MatchVoice::EnableMic(state);
    XGlobal::SetEnableMicrophone(state);
}

// True turns the speaker on and hides the mark, just as in EnableMicrophone.
void TopBar::EnableMute(bool state) {
    volumeImg->SetActive(!state);
    MatchVoice::EnableSpeaker(state);
    XGlobal::SetEnableSpeaker(state);
}

// Without the match server the last figure would be a lie.
void TopBar::UpdatePing() {
    if (!pingTxt || !BattleServer::ins) return;
    const BattleServerHelper& link = BattleServerHelper::ins;
    // A figure appears only while the link is both connected and logged in.
    pingTxt->SetText(link.mConnect && link.mLogin ? fmt::format("Ping:{}ms", link.Ping) : "Ping:--");
}

// Shop and chat belong to the waiting room, the map to a running Classic match; in any other state
// or mode the map button is hidden.
void TopBar::HandleGameStateChange(GameState gameState) {
    shopBtn->SetActive(gameState == GameState::Wait);
    chatBtn->SetActive(gameState == GameState::Wait);
    mapBtn->SetActive(gameState == GameState::InGame && XGlobal::gameMode == GameMode::Classic);
}

void TopBar::HandMsg(MsgType msg, const Payload& body) {
    // The start of a discussion sets the microphone by whether the local actor is muted, and this
    // replaces the setting stored before.
    if (msg == MsgType::OnDiscussStart) EnableMicrophone(!Actor::Local()->ActorData.IsMute);
    // The setting is only read here, so redrawing the mark is enough.
    if (msg == MsgType::EnableMic) microphoneImg->SetActive(!XGlobal::enableMicrophone());
    if (msg == MsgType::OnGameStateChange && !body.IsEmpty())
        HandleGameStateChange(MsgFacade::Read<MsgType::OnGameStateChange>(body));
}
