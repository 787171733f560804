#include "match/world/GreenMapTrigger.h"

void GreenMapTrigger::Init() {
    type = TriggerType::GreenMap;
    SetEnable(true);
}

void GreenMapTrigger::OnTriggerExit(engine::Collider&) {
    // PENDING(world): hide the map
}
