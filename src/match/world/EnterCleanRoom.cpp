/*
 * Runs a room's cleaning and turns steps on its pads into requests to the server. `startClean`
 * links the two: the routine holds it from start to finish, and both send methods do nothing
 * meanwhile.
 */
#include "match/world/EnterCleanRoom.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/world/AutoCloseDoor.h"
#include "net/battle/BattleServer.h"

using namespace engine;

namespace {

constexpr float kLeadInSeconds = 0.1f;
constexpr float kSpraySeconds = 2.2f;

} // namespace

void EnterCleanRoom::Awake() {
    doors = Object().GetAllInChildren<AutoCloseDoor>();
}

Routine EnterCleanRoom::StartClean() {
    startClean = true;
    co_await Seconds(kLeadInSeconds);

    Ref<AutoCloseDoor> exit;
    for (const auto& door : doors) {
        // Taken before `Close` clears `state`: the door that is shut now is the far one. With
        // several shut, the last is chosen; with none, no door opens afterwards.
        if (!door->state) exit = door;
        door->Close();
    }
    cleanEffect->Play();
    cleanSound->Play();
    co_await Seconds(kSpraySeconds);

    // The door shuts again by its own timer.
    if (exit) exit->Open();
    startClean = false;
}

void EnterCleanRoom::SendOpenDoorMessage(int doorID) {
    if (!startClean) BattleServer::ins->SendOpenTheDoor(doorID);
}

void EnterCleanRoom::SendStartCleanMessage() {
    if (!startClean) BattleServer::ins->SendEnterCleanRoom(static_cast<int>(type));
}

void CleanRoomTrigger::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() != MatchLayer::kActor || !other.Object().Get<Actor>()) return;
    if (triggerEnum == TriggerEnum::startClean)
        enterCleanRoom()->SendStartCleanMessage();
    else if (!targetDoor->state)
        enterCleanRoom()->SendOpenDoorMessage(targetDoor->doorID);
}
