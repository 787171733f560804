/*
 * Keeps one shared object alive across scenes, with the match state, the saved voice switches and
 * the details of the last room joined. State and phase are static, and their setters store the new
 * value before they send the message, so a listener that reads the field finds it up to date. The
 * catalogue loads in Awake, and trials left over from the last run are undone in Start. JoinRoom
 * fills the connection fields first and loads the match scene last.
 */
#include "app/global/XGlobal.h"

#include "app/player/PlayerRecords.h"
#include "app/progress/LocalDB.h"
#include "app/progress/PetTrialRecord.h"
#include "core/bus/MsgFacade.h"
#include "core/language/LanguageConfig.h"
#include "core/ports/AdRequests.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace {

constexpr const char* kMicrophoneKey = "enableMicrophone";
constexpr const char* kSpeakerKey = "enableSpeaker";

} // namespace

void XGlobal::Awake() {
    // A second copy goes away before it loads anything, so the first one keeps its state.
    if (Instance) return Object().DestroyNow();
    Instance = this;
    Object().KeepAcrossScenes();
    LoadCatalog();
}

void XGlobal::Start() {
    firstOpen = true;
    EndTrials();
}

// A trial that was running when the game stopped does not outlive it.
void XGlobal::EndTrials() {
    // The hat and skin are put back only while the trial flag is set, so the flag is cleared after
    // this step. A second call then skips it.
    if (LocalDB::GetTrial()) {
        LocalDB::UpdateSelectEquip(LocalDB::GetCurrentEquip(TrialSlot::kHat), EquipType::Hat);
        LocalDB::UpdateSelectEquip(LocalDB::GetCurrentEquip(TrialSlot::kSkin), EquipType::Skin);
    }
    PetTrialRecord::End();
    LocalDB::SetTrial(false);
    LocalDB::SetTrialSuit(-1);
}

void XGlobal::SetGameState(GameState state) {
    gameState = state;
    MsgFacade::SendMsg(MsgType::OnGameStateChange, state);
}

void XGlobal::SetTimeLine(TimeLine phase) {
    if (phase == timeLine) return;
    timeLine = phase;
    MsgFacade::SendMsg(MsgType::TimeLineChange, phase);
}

// Goes by the argument, not by timeLine. Passing Seek when KillTime has already begun asks for
// KillTime again, which SetTimeLine ignores.
void XGlobal::AlterTimeLine(TimeLine current) {
    switch (current) {
        case TimeLine::Hide: return SetTimeLine(TimeLine::Seek);
        case TimeLine::Seek: return SetTimeLine(TimeLine::KillTime);
        case TimeLine::KillTime: return SetTimeLine(TimeLine::None);
        case TimeLine::None: return;
    }
}

bool XGlobal::enableMicrophone() {
    return Preferences::GetInt(kMicrophoneKey, 1) == 1;
}

bool XGlobal::enableSpeaker() {
    return Preferences::GetInt(kSpeakerKey, 1) == 1;
}

void XGlobal::SetEnableMicrophone(bool on) {
    Preferences::SetInt(kMicrophoneKey, on);
}

void XGlobal::SetEnableSpeaker(bool on) {
    Preferences::SetInt(kSpeakerKey, on);
}

SpritePtr XGlobal::GetValueSprite(PriceType type) {
    switch (type) {
        case PriceType::Gold: return Resources::LoadSprite("icons/gold");
        case PriceType::Video: return Resources::LoadSprite("icons/video");
        default: return Resources::LoadSprite("icons/paw");
    }
}

void XGlobal::SetPlayerImgColor(Ref<Image> image, int colorIndex) const {
    const ColorData& colors = GetColorData(colorIndex);
    image->material = Material::Palette(colors.bodyColor, colors.footColor, colors.headColor);
}

const ChangeData_SO& XGlobal::allChangeDatas() {
    if (!changeDatas_) changeDatas_ = ChangeData_SO::FromMaps();
    return *changeDatas_;
}

void XGlobal::JoinRoom(const CustomRoom& room) {
    if (room.ret != "ok") {
        // A refusal returns before any field changes, so the last room's details stay.
        return MsgFacade::SendMsg(MsgType::ShowTip, LanguageConfig::GetText("房间已满或游戏已开始，请联系房主！"));
    }
    if (room.ip.empty() || room.port <= 0 || room.rid.empty()) return Log::Error("ip or iid  not right!");

    ip = room.ip;
    port = room.port;
    room_vid = room.vid;
    room_rid = room.rid;
    token = room.token;
    gameResult = -1;
    gameWinId = 0;
    Scenes::Load("SampleScene");
    AdRequests::SceneSwitched();
}
