#pragma once

#include <list>
#include <map>

#include "engine/physics/Simulation.h"
#include "engine/physics/Space.h"
#include "engine/physics/Touches.h"

namespace engine {

/// Apart from `Simulation.h`, to keep Box2D out of the files that include that.
struct Simulation::State {
    LayerMatrix ignored{};
    /// The game's comes first.
    std::list<Space> spaces;
    // By an id that is drawn anew at every switching on, so the order is the same in every run.
    std::map<int, BodyProxy> bodies;
    std::map<int, ColliderProxy> colliders;
    int lastId = 0;
    Touches touches;
    bool synced = false;
};

} // namespace engine
