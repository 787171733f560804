/*
 * Sets up the admin table as a usable trigger, and hides the map only when the actor leaving has
 * local control.
 */
#include "match/world/GreenMapTrigger.h"

#include "core/screens/UIManager.h"
#include "match/actor/Actor.h"
#include "match/minimap/UIMap.h"

void GreenMapTrigger::Init() {
    type = TriggerType::GreenMap;
    SetEnable(true);
}

void GreenMapTrigger::OnTriggerExit(engine::Collider& other) {
    const auto visitor = other.Object().Get<Actor>();
    if (visitor && visitor->hasLocalControl && UIManager::Instance)
        UIManager::Instance->HideUI(UiType::Screen, UIMap::kName);
}
