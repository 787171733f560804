#pragma once

#include <functional>

#include "programs/client/Driver.h"
#include "protocol/MissionType.h"

/// Plays one step of the open planet panel, for the tasks 15 to 29, the ducks' and the repairs that one player can
/// make. `halfWay` is as for `SolveSpaceshipPanel`.
void SolvePlanetPanel(Driver& driver, MissionType type, const std::function<bool()>& halfWay = [] { return true; });
