#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/physics/Collider.h"
#include "protocol/MissionType.h"

class BaseMission;
class MissionTrigger;

namespace Dev {

/// For trying panels out in a scene without a match: it frees the player, and lists the panels and stations.
class TestScript : public Component {
public:
    Ref<SceneObject> mission_Planet;
    std::vector<Ref<BaseMission>> missions;
    std::vector<Ref<MissionTrigger>> allMissionTriggers;

private:
    void Start() override;
};

/// On the player of such a scene: its button shows the panel of the station that the player stands at.
class TestScript2 : public Component, public engine::ContactListener {
public:
    void StartMission();

    Ref<Button> missionBtn;
    Ref<TestScript> testScript;
    MissionType missionType = MissionType::CleanDishes;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Dev
