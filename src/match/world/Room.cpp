#include "match/world/Room.h"

#include <array>

#include "engine/time/Time.h"
#include "match/world/Door.h"
#include "match/world/Vent.h"

using namespace engine;

namespace {

constexpr float kClosedSeconds = 10;
constexpr float kCoolDownSeconds = 10;

constexpr std::array kNames{"武器室", "氧气室", "指挥室",     "管理室",     "护盾室",     "通讯设施", "储存室",
                            "配电室", "医疗室", "安保室",     "下方引擎室", "上方引擎室", "反应堆",   "餐厅",
                            "办公室", "科学室", "上方清洁室", "下方清洁室", "实验室",     "飞船"};

} // namespace

std::string Room::NameOf(RoomType type) {
    return kNames.at(static_cast<size_t>(type));
}

void Room::Awake() {
    trigger = Object().GetInChildren<RoomTrigger>(Search::IncludeInactive);
    if (trigger) trigger->Init(this);
    Vents = Object().GetAllInChildren<Vent>(Search::IncludeInactive);
    doors = Object().GetAllInChildren<Door>(Search::IncludeInactive);
    usables = Object().GetAllInChildren<BaseTrigger>(Search::IncludeInactive);
}

void Room::Update() {
    if (coolDown) return;
    timer -= Time::Delta();
    if (timer <= 0) DoorCoolDownOver();
}

void Room::HandMsg(MsgType msg, const Payload&) {
    if (msg != MsgType::PlayerDie) return;
    for (const auto& vent : Vents) vent->SetEnable(false);
}

// ACTOR
void Room::EnterRoom(Actor&) {}
void Room::LeaveRoom(Actor&) {}
void RoomTrigger::OnTriggerEnter(Collider&) {}
void RoomTrigger::OnTriggerExit(Collider&) {}
// END

void Room::CloseDoor() {
    if (!CanCloseDoor()) return;
    MsgFacade::SendMsg(MsgType::DoorStateChange, type);
    doorIsClose = true;
    SetDoorState(false);
    After(kClosedSeconds, &Room::ReopenDoors);
}

void Room::ReopenDoors() {
    doorIsClose = false;
    SetDoorState(true);
    DoorStartCoolDown();
}

void Room::SetDoorState(bool state) {
    for (const auto& door : doors) door->SwitchDoorState(state);
}

void Room::DoorStartCoolDown() {
    timer = kCoolDownSeconds;
    coolDown = false;
}
