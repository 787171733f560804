#pragma once

#include <vector>

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"
#include "protocol/MissionType.h"

class ArrowBehaviour;
class BaseMission;
class ISyncableMission;
class MissionTrigger;

/// The match's record of one task or repair: its panel, its stations, and how far the local player has come.
class MissionCell {
public:
    /// The task is dealt to this player, or its sabotage starts. An emergency that runs again starts afresh.
    void ActiveMission();
    /// Moves on from a finished step. True when another follows.
    bool ActiveNext();
    /// Offers the second of two stations, or else the first, without counting a step.
    void ActiveState(bool active);
    /// The server has confirmed it.
    void MissionSuccess();

    /// The first station once the last step is done.
    Ref<MissionTrigger> GetCurMissionTrigger() const;
    int StepCount() const { return static_cast<int>(missionTriggers.size()); }
    void SetTarget(ActorType target);
    /// Does nothing unless the panel is an `ISyncableMission`.
    void Sync(int state);

    MissionType type = MissionType::None;
    Ref<BaseMission> mission;
    std::vector<Ref<MissionTrigger>> missionTriggers;
    int curStep = 0;
    bool success = false;
    bool enable = false; ///< Dealt to this player, or sabotaged.
    bool isEmergency = false;
    Ref<ISyncableMission> sync;
    Ref<ArrowBehaviour> arrow;

private:
    /// Switches on the stations of `step` and no others. False when it has none.
    bool OfferStep(int step);
    void AimArrow(const MissionTrigger& station);
    void DropArrow();
};
