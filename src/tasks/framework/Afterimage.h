#pragma once

#include "core/kit/Node.h"

/// For a panel that closes the moment it is solved: a still of its machine, which takes a tick, slides away and
/// removes itself. It lies under `parent`'s other children, and hinders neither the pointer nor the player.
void BuildAfterimage(Node parent, const SceneObject& machine);
