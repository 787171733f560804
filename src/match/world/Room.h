#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

class Actor;
class BaseTrigger;
class Door;
class RoomTrigger;

/// The numbers are those of the maps' files, and the ids of the rooms' doors.
enum class RoomType : int32_t {
    Weapons,
    Oxygen,
    Command,
    Administration,
    Shields,
    Communications,
    Storage,
    Electrical,
    Medical,
    Security,
    LowerEngine,
    UpperEngine,
    Reactor,
    Cafeteria,
    Office,
    Science,
    UpperDecontamination,
    LowerDecontamination,
    Laboratory,
    Ship,
};

/// A named area of a map, over the triggers and doors in it. It makes what the local player can use glow while that
/// player is inside, and keeps the time of a door sabotage for the duck who started it.
class Room : public Component {
public:
    using RoomType = ::RoomType;

    /// In simplified Chinese, for `LanguageConfig::GetText`. Throws for a number that is no room's.
    static std::string NameOf(RoomType type);

    void EnterRoom(Actor& actor);
    void LeaveRoom(Actor& actor);

    /// Once its cool-down is over, and while none of its doors is shut: another duck may have shut them.
    bool CanCloseDoor() const;
    /// Shuts the doors for a while, if they can be closed.
    void CloseDoor();
    /// True opens them.
    void SetDoorState(bool state);
    void DoorStartCoolDown();
    void DoorCoolDownOver() { coolDown = true; }

    RoomType type = RoomType::Weapons;
    Ref<RoomTrigger> trigger;
    std::vector<Ref<Door>> doors;
    /// Every trigger in it, the vents included.
    std::vector<Ref<BaseTrigger>> usables;
    float timer = 0;
    /// True once the cool-down is over.
    bool coolDown = false;
    bool doorIsClose = false;

private:
    void Awake() override;
    void Update() override;

    void EndClosing();
    void SetEdgeLights(const Actor& visitor, bool lit);
};

/// Tells its room which actors stand in its area.
class RoomTrigger : public Component, public engine::ContactListener {
public:
    void Init(Ref<Room> owner) { room = owner; }

    Ref<Room> room;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
