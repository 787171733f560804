#pragma once

#include <functional>

#include "programs/client/Driver.h"
#include "protocol/MissionType.h"

/// Plays the open spaceship panel as a person would: by what it shows, with the pointer alone. `halfWay` is asked once,
/// when some of the work is done, and may answer false to leave it at that.
void SolveSpaceshipPanel(Driver& driver, MissionType type, const std::function<bool()>& halfWay = [] { return true; });
