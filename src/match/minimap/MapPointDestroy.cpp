/*
 * Drives the minimap's sabotage buttons, for doors and for emergencies. The base class wires the
 * click and polls UpdateState at intervals; the subclasses decide when a press is allowed and what
 * it sends to the server. Each also hides itself in the Rariredo mode where it does not apply.
 */
#include "match/minimap/MapPointDestroy.h"

#include "app/global/XGlobal.h"
#include "core/screens/UIManager.h"
#include "engine/widgets/Button.h"
#include "match/controller/GameController.h"
#include "match/minimap/UIMap.h"
#include "match/world/Room.h"
#include "net/battle/BattleServer.h"

namespace {

constexpr int kFramesBetweenLooks = 21;

} // namespace

void MapPointDestroy::Awake() {
    btn = Object().Get<Button>();
    btn->clicked.Add(this, &MapPointDestroy::OnClick);
}

void MapPointDestroy::Update() {
    // The old value is compared, so 21 frames are skipped and the 22nd does the work.
    if (skip++ < kFramesBetweenLooks) return;
    skip = 0;
    UpdateState();
}

void MapPointDestroyDoor::OnEnable() {
    MsgFacade::Register(this);
    if (XGlobal::gameMode == GameMode::Rariredo) Object().SetActive(false);
}

void MapPointDestroyDoor::OnClick() {
    if (room->CanCloseDoor()) BattleServer::ins->SendDoor(static_cast<int>(room->type));
    room->CloseDoor();
}

// Only ever enables the button; disabling is left to HandMsg when the room's doors change state.
void MapPointDestroyDoor::UpdateState() {
    if (room->CanCloseDoor()) btn->SetInteractable(true);
}

void MapPointDestroyDoor::HandMsg(MsgType msg, const Payload& body) {
    // The type is tested first because the body may be read as a door state only for that message.
    if (msg == MsgType::DoorStateChange && MsgFacade::Read<MsgType::DoorStateChange>(body) == room->type)
        btn->SetInteractable(false);
}

void MapPointDestroyMission::OnEnable() {
    // Sets the button at once instead of leaving an old state until the next poll.
    UpdateState();
    if (XGlobal::gameMode == GameMode::Rariredo && missionType != MissionType::FixLights) Object().SetActive(false);
}

void MapPointDestroyMission::OnClick() {
    BattleServer::ins->SendSabotage(static_cast<int>(missionType));
    UIManager::Instance->HideUI(UiType::Screen, UIMap::kName);
    ++GameController::Instance->goldBonusItems.UrgentTask;
}

void MapPointDestroyMission::UpdateState() {
    const GameController& game = *GameController::Instance;
    // A true emergencyCoolDown permits the press here, provided that no emergency is running.
    btn->SetInteractable(!game.emergencyMission && game.emergencyCoolDown);
}
