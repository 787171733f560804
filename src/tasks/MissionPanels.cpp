/*
 * Picks a map's table of task panels and builds each row's panel on the mission screen, in table
 * order.
 */
#include "tasks/MissionPanels.h"

#include "app/global/XGlobal.h"
#include "core/kit/Node.h"
#include "core/screens/UIManager.h"
#include "engine/scene/Scenes.h"
#include "tasks/planet/repair/FixElec.h"

std::span<const PanelRow> PanelsOf(E_MapType map) {
    // Every map other than Planet gets the spaceship's panels.
    return map == E_MapType::Planet ? PlanetPanels() : SpaceshipPanels();
}

void BuildMissionPanels(E_MapType map) {
    const auto screen = UIManager::Instance ? UIManager::Instance->ReturnGameObj("Mission") : nullptr;
    // Returning here leaves `missionMap` as it was.
    if (!screen) return;
    XGlobal::Instance->missionMap = map;
    engine::Scenes::Build([&] {
        for (const PanelRow& row : PanelsOf(map)) {
            // Only the switchboard knows Rariredo's blackout, which nobody repairs.
            const bool isBlackout = XGlobal::gameMode == GameMode::Rariredo && row.type == MissionType::FixLights;
            (isBlackout ? BuildFixElec : row.build)(screen, row.type);
        }
    });
}
