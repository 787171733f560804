#pragma once

#include <span>

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"
#include "protocol/MissionType.h"

/// Which panel plays a task on one map.
struct PanelRow {
    MissionType type;
    void (*build)(Node parent, MissionType type);
};

// The task draw picks by position in these tables, so all clients of a match must have the same.
std::span<const PanelRow> SpaceshipPanels();
std::span<const PanelRow> PlanetPanels();
std::span<const PanelRow> PanelsOf(E_MapType map);

/// Puts the map's panels on the mission screen, before `GameController::Init` looks for them. Only one map's: the two
/// use some numbers for different things.
void BuildMissionPanels(E_MapType map);
