/*
 * Lets a player try task panels in a scene by walking up to stations. Entering a station's
 * collider stores its mission type and enables the button; pressing it starts the matching panels
 * from the list in TestScript.
 */
#include "tasks/dev/TestScript.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "match/player/PlayerController.h"
#include "tasks/framework/BaseMission.h"
#include "tasks/framework/MissionTrigger.h"

namespace Dev {

void TestScript::Start() {
    PlayerController::Instance->SetCanMove(true);
    allMissionTriggers = engine::Scenes::FindAllOfType<MissionTrigger>();
}

void TestScript2::StartMission() {
    // Hiding all panels first closes whichever was open, so trying another station doesn't stack
    // them.
    for (const auto& panel : testScript->missions) panel->Object().SetActive(false);
    for (const auto& panel : testScript->missions) {
        if (panel->missionType != missionType) continue;
        testScript->mission_Planet->SetActive(true);
        panel->StartMission();
    }
}

void TestScript2::Start() {
    // Until a station is entered, missionType holds just its default, so the button must not work
    // yet.
    missionBtn->SetInteractable(false);
}

void TestScript2::OnTriggerEnter(engine::Collider& other) {
    const auto station = other.Object().Get<MissionTrigger>();
    if (!station) return;
    missionBtn->SetInteractable(true);
    // The type outlasts the visit; the disabled button is what keeps it from being used after
    // leaving.
    missionType = station->missionType;
}

void TestScript2::OnTriggerExit(engine::Collider& other) {
    if (other.Object().Get<MissionTrigger>()) missionBtn->SetInteractable(false);
}

} // namespace Dev
