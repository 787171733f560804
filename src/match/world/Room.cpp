#include "match/world/Room.h"

#include <algorithm>
#include <array>

#include "core/bus/MsgFacade.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "match/world/BaseTrigger.h"
#include "match/world/Door.h"

using namespace engine;

namespace {

constexpr float kClosedSeconds = 10;
constexpr float kCoolDownSeconds = 10;

constexpr std::array kNames{"武器室", "氧气室", "指挥室",     "管理室",     "护盾室",     "通讯设施", "储存室",
                            "配电室", "医疗室", "安保室",     "下方引擎室", "上方引擎室", "反应堆",   "餐厅",
                            "办公室", "科学室", "上方清洁室", "下方清洁室", "实验室",     "飞船"};

/// A duck's vents, the tasks and the consoles; never the bell or the shop stand.
bool HasEdgeFor(const BaseTrigger& usable, const Actor& visitor) {
    if (!usable.curEnable) return false;
    switch (usable.type) {
        case TriggerType::Vent: return visitor.type == ActorType::Killer;
        case TriggerType::Mission:
        case TriggerType::EmergencyMission:
        case TriggerType::GreenMap:
        case TriggerType::Monitoring: return true;
        default: return false;
    }
}

} // namespace

std::string Room::NameOf(RoomType type) {
    return kNames.at(static_cast<size_t>(type));
}

void Room::Awake() {
    trigger = Object().GetInChildren<RoomTrigger>(Search::IncludeInactive);
    if (trigger) trigger->Init(this);
    doors = Object().GetAllInChildren<Door>(Search::IncludeInactive);
    usables = Object().GetAllInChildren<BaseTrigger>(Search::IncludeInactive);
}

void Room::Update() {
    if (coolDown) return;
    timer -= Time::Delta();
    if (timer <= 0) DoorCoolDownOver();
}

void Room::EnterRoom(Actor& actor) {
    actor.SetRoom(this);
    SetEdgeLights(actor, true);
}

void Room::LeaveRoom(Actor& actor) {
    // One who jumped here from afar may have entered the next room already.
    if (actor.room() == Ref<Room>(this)) actor.SetRoom(nullptr);
    SetEdgeLights(actor, false);
}

void Room::SetEdgeLights(const Actor& visitor, bool lit) {
    if (!visitor.hasLocalControl) return;
    for (const auto& usable : usables) {
        if (HasEdgeFor(*usable, visitor)) usable->SetEdgeLight(lit);
    }
}

bool Room::CanCloseDoor() const {
    // Shut again, they would stay shut on this client alone after the server and everybody else had opened them.
    return coolDown && !doorIsClose && std::ranges::all_of(doors, &Door::isOpen);
}

void Room::CloseDoor() {
    if (!CanCloseDoor()) return;
    MsgFacade::SendMsg(MsgType::DoorStateChange, type);
    doorIsClose = true;
    SetDoorState(false);
    After(kClosedSeconds, &Room::EndClosing);
}

void Room::EndClosing() {
    // The doors themselves open when their own twenty seconds are up, as they do for everybody else and the server
    // that holds the players to them; opened now, they would let the saboteur walk into a door that is shut.
    doorIsClose = false;
    DoorStartCoolDown();
}

void Room::SetDoorState(bool state) {
    for (const auto& door : doors) door->SwitchDoorState(state);
}

void Room::DoorStartCoolDown() {
    timer = kCoolDownSeconds;
    coolDown = false;
}

void RoomTrigger::OnTriggerEnter(Collider& other) {
    if (const auto actor = other.Object().Get<Actor>()) room->EnterRoom(*actor);
}

void RoomTrigger::OnTriggerExit(Collider& other) {
    if (const auto actor = other.Object().Get<Actor>()) room->LeaveRoom(*actor);
}
