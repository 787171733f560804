#include "match/world/EmergencyReportTrigger.h"

#include "match/controller/GameController.h"
#include "match/player/PlayerController.h"

void EmergencyReportTrigger::Init() {
    BaseTrigger::Init();
    SetEnable(true);
    type = TriggerType::EmergencyReport;
}

void EmergencyReportTrigger::SetEnable(bool enable) {
    // First, so that a player who stands here leaves a trigger that is still enabled.
    SetAreaEnabled(enable);
    BaseTrigger::SetEnable(enable);
}

void EmergencyReportTrigger::StartOperate() {
    if (!GameController::Instance->IsZavodarTime) PlayerController::Instance->Report();
}
