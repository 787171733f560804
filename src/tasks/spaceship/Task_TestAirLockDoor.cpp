/*
 * Passes presses and releases to the lever with the same id, lights that lever's lamp when it
 * locks, and completes once all are locked.
 */
#include "tasks/spaceship/Task_TestAirLockDoor.h"

#include "engine/widgets/Image.h"
#include "tasks/pieces/Effects.h"
#include "tasks/pieces/HoldLever.h"

void Task_TestAirLockDoor::OnInit() {
    for (const auto& lever : levers) lever->Reset();
    for (const auto& lamp : LEDImg) lamp->SetSprite("tasks/common/lamp_off");
}

void Task_TestAirLockDoor::OnPointerDown(int id) {
    levers.at(id)->Press();
}

void Task_TestAirLockDoor::OnPointerUp(int id) {
    levers.at(id)->Release();
}

void Task_TestAirLockDoor::OnLeverLocked(int id) {
    // The checked access here also covers the plain index in the next line.
    LEDImg.at(id)->SetSprite("tasks/common/lamp_green");
    Effects::Pulse(LEDImg[id]->Object());
    if (std::ranges::all_of(levers, [](const auto& lever) { return lever->IsLocked(); })) OnComplete(true);
}
