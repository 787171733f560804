#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "match/world/Room.h"

namespace engine {
class ParticleSystem;
}

class AutoCloseDoor;

/// A decontamination room: it shuts a player in, sprays, and opens the door on the far side. Its pads only ask;
/// things happen when the request comes back from the server.
class EnterCleanRoom : public Component {
public:
    void SendOpenDoorMessage(int doorID);
    void SendStartCleanMessage();
    /// The cleaning, for the caller to start.
    Routine StartClean();
    void StartCleanRoom() { StartRoutine(StartClean()); }

    Room::RoomType type = Room::RoomType::UpperDecontamination;
    Ref<engine::ParticleSystem> cleanEffect;
    Ref<AudioSource> cleanSound;
    /// While a cleaning runs, the pads ask for nothing.
    bool startClean = false;
    std::vector<Ref<AutoCloseDoor>> doors;

private:
    void Awake() override;
};

/// A floor pad under an `EnterCleanRoom`, which any living player sets off.
class CleanRoomTrigger : public Component, public engine::ContactListener {
public:
    enum class TriggerEnum { openDoor, startClean };

    Ref<EnterCleanRoom> enterCleanRoom() const { return Object().GetInParents<EnterCleanRoom>(); }

    TriggerEnum triggerEnum = TriggerEnum::openDoor;
    Ref<AutoCloseDoor> targetDoor;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
