#include "tasks/MissionPanels.h"

#include "app/global/XGlobal.h"
#include "engine/scene/Scenes.h"
#include "ui/kit/Node.h"
#include "ui/screens/UIManager.h"

std::span<const PanelRow> PanelsOf(E_MapType map) {
    return map == E_MapType::Planet ? PlanetPanels() : SpaceshipPanels();
}

void BuildMissionPanels(E_MapType map) {
    XGlobal::Instance->missionMap = map;
    const Node screen = UIManager::Instance->ReturnGameObj("Mission");
    engine::Scenes::Build([&] {
        for (const PanelRow& row : PanelsOf(map)) row.build(screen, row.type);
    });
}
