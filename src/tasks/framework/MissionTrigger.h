#pragma once

#include "match/world/BaseTrigger.h"
#include "protocol/MissionType.h"

class MapSite;

/// The station on the map where one step of a task or repair is played.
class MissionTrigger final : public BaseTrigger {
public:
    explicit MissionTrigger(MissionType missionType = MissionType::None, int step = 0)
        : missionType(missionType), step(step) {}

    void Init() override;
    void SetEnable(bool enable) override;
    void SetEdgeLight(bool edge) override;
    void SetHighLight(bool highLight) override;

    MissionType missionType;
    int step; ///< From 0.
};

void BuildStations(const MapSite& site);
