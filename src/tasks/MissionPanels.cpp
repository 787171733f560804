#include "tasks/MissionPanels.h"

#include "app/global/XGlobal.h"
#include "engine/scene/Scenes.h"
#include "ui/kit/Node.h"
#include "ui/screens/UIManager.h"

std::span<const PanelRow> PanelsOf(E_MapType map) {
    return map == E_MapType::Planet ? PlanetPanels() : SpaceshipPanels();
}

void BuildMissionPanels(E_MapType map) {
    const auto screen = UIManager::Instance ? UIManager::Instance->ReturnGameObj("Mission") : nullptr;
    if (!screen) return;
    XGlobal::Instance->missionMap = map;
    engine::Scenes::Build([&] {
        for (const PanelRow& row : PanelsOf(map)) row.build(screen, row.type);
    });
}
