/*
 * Registers the camera console as a trigger and closes the camera screen when the locally
 * controlled actor leaves its collider.
 */
#include "tasks/cameras/MonitoringTrigger.h"

#include "core/screens/UIManager.h"
#include "match/actor/Actor.h"
#include "tasks/cameras/UIMonitoring.h"

void MonitoringTrigger::Init() {
    type = TriggerType::Monitoring;
    SetEnable(true);
}

void MonitoringTrigger::OnTriggerExit(engine::Collider& other) {
    const auto visitor = other.Object().Get<Actor>();
    // Other actors leaving the collider must not close this player's screen.
    if (visitor && visitor->hasLocalControl && UIManager::Instance && UIMonitoring::UIMonitoringOn)
        UIManager::Instance->HideUI(UiType::Screen, UIMonitoring::kName);
}
