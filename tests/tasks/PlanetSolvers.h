#pragma once

#include <functional>

#include "programs/client/Driver.h"
#include "protocol/MissionType.h"

/// Plays one step of the open planet panel, for the crew's tasks, the ducks' and the repairs that one player can
/// make. `halfWay` is as for `SolveSpaceshipPanel`.
void SolvePlanetPanel(Driver& driver, MissionType type, const std::function<bool()>& halfWay = [] { return true; });

/// The part of `SolvePlanetPanel` for the tasks 30 to 41.
void SolvePlanetMachine(Driver& driver, MissionType type, const std::function<bool()>& halfWay);
