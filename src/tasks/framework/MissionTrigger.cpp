/*
 * Ties a station's area and shadow to the state that its base class keeps, and makes the stations
 * from the map's objects. Each override adds its own part and then passes the call on.
 */
#include "tasks/framework/MissionTrigger.h"

#include "match/map/MapSite.h"

void MissionTrigger::Init() {
    // Derived from `missionType`, which must therefore be set before this runs.
    type = IsEmergency(missionType) ? TriggerType::EmergencyMission : TriggerType::Mission;
}

void MissionTrigger::SetEnable(bool enable) {
    SetAreaEnabled(enable);
    BaseTrigger::SetEnable(enable);
}

void MissionTrigger::SetEdgeLight(bool edge) {
    SetShadowed(!edge);
    BaseTrigger::SetEdgeLight(edge);
}

void MissionTrigger::SetHighLight(bool highLight) {
    // Shadow and highlight exclude each other; the edge light treats the shadow likewise.
    SetShadowed(!highLight);
    BaseTrigger::SetHighLight(highLight);
}

void BuildStations(const MapSite& site) {
    for (const engine::TiledObject* object : site.file.OfType("station")) {
        const auto station = site.AddTrigger<MissionTrigger>(*object);
        station->missionType = static_cast<MissionType>(object->Int("mission"));
        station->step = object->Int("step");
    }
}
