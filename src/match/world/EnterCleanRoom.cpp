#include "match/world/EnterCleanRoom.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "match/world/AutoCloseDoor.h"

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
        if (!door->state) exit = door;
        door->Close();
    }
    cleanEffect->Play();
    cleanSound->Play();
    co_await Seconds(kSpraySeconds);

    if (exit) exit->Open();
    startClean = false;
}

// ACTOR
void EnterCleanRoom::SendOpenDoorMessage(int) {}
void EnterCleanRoom::SendStartCleanMessage() {}
void CleanRoomTrigger::OnTriggerEnter(Collider&) {}
// END
