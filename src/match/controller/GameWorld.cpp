/*
 * Collects the doors, clean rooms and rooms of the loaded map and passes events on to them by id
 * or type. `InitDoors` and `InitRoom` fill the lists and maps, so the lookups find nothing before
 * `Init` has run. The emergency button and the camera watchers are tracked here as well.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/world/AutoCloseDoor.h"
#include "match/world/Door.h"
#include "match/world/EmergencyReportTrigger.h"
#include "match/world/EnterCleanRoom.h"
#include "match/world/Room.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

/// The corridors' bulkheads, which share their cool-down with the lights.
constexpr int kBulkheads = 0;

} // namespace

void GameController::InitDoors() {
    allDoors = Scenes::FindAllOfType<Door>();
    // Self-closing doors are keyed by id, so of two with the same id the later one found is kept.
    // Plain doors stay in a list, where several may share an id.
    for (const auto& door : Scenes::FindAllOfType<AutoCloseDoor>()) autoCloseDoors[door->doorID] = door;
    for (const auto& door : allDoors) door->SetStartOpen();
}

void GameController::WatchCameras(int64_t watcher, bool watching) {
    if (watching) {
        cameraWatchers.insert(watcher);
        return MsgFacade::SendMsg(MsgType::CameraOn);
    }
    // With A and B watching, A's leaving sends nothing and B's sends `CameraOff`. A stop from
    // someone who was not watching erases nothing and is silent.
    if (cameraWatchers.erase(watcher) > 0 && cameraWatchers.empty()) MsgFacade::SendMsg(MsgType::CameraOff);
}

void GameController::InitRoom() {
    rooms = Scenes::FindAllOfType<Room>();
    for (const auto& room : Scenes::FindAllOfType<EnterCleanRoom>()) cleanRooms[room->type] = room;
    emergencyReportTrigger = Scenes::FindOfType<EmergencyReportTrigger>();
}

void GameController::CloseDoor(int DoorId) {
    // Comes before the lookup, so the cool-down starts even on a map without such doors.
    if (DoorId == kBulkheads) FixLightsCoolingTime = kLightsCooldown;
    if (std::ranges::count(allDoors, DoorId, &Door::doorId) == 0) return Log::Warning("Unknown door {}", DoorId);
    for (const auto& door : allDoors) {
        if (door->doorId == DoorId) door->SwitchDoorState(false);
    }
}

void GameController::OpenTheDoor(int doorID) {
    const auto found = autoCloseDoors.find(doorID);
    if (found == autoCloseDoors.end()) return Log::Warning("Unknown self-closing door {}", doorID);
    found->second->Open();
}

void GameController::StartCleanRoom(RoomType type) {
    const auto found = cleanRooms.find(type);
    if (found == cleanRooms.end()) return Log::Warning("Unknown clean room {}", static_cast<int>(type));
    found->second->StartCleanRoom();
}

Ref<Room> GameController::GetRoom(RoomType type) const {
    // Needed because `front` on an empty vector is undefined; with it, null means a map without
    // rooms.
    if (rooms.empty()) return nullptr;
    const auto found = std::ranges::find(rooms, type, &Room::type);
    return found == rooms.end() ? rooms.front() : *found;
}

// The cool-down flag returns for everyone, but the button itself comes back only for a living
// player who has not used the one call. Both are judged when the timer fires, so a player who dies
// in the meantime keeps it off.
void GameController::RestEmergencyButton(bool pressedByMe) {
    emergencyReportCoolDown = false;
    if (pressedByMe) emgrgencyRrportOver = true;
    // A map without a bell still lets the cool-down run out.
    After(MatchRules::kEmergencyMeetingCooldown, [this] {
        emergencyReportCoolDown = true;
        const bool lives = Actor::Local()->curliveState == ActorLiveState::Normal;
        if (lives && !emgrgencyRrportOver && emergencyReportTrigger) emergencyReportTrigger->SetEnable(true);
    });
    if (emergencyReportTrigger) emergencyReportTrigger->SetEnable(false);
}
