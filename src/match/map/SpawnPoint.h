#pragma once

#include "core/Prelude.h"

/// A table of places for players, counted from 1. A number outside it gives the nearest end.
class SpawnPoint : public Component {
public:
    /// Where an actor's object goes; the origin for an empty table.
    Vec2 AssignPosition(int id) const;
    /// None for an empty table. Its x scale is negative where the player should face left.
    Ref<SceneObject> AssignPositionTrans(int id) const;

    /// Its children are the places.
    Ref<SceneObject> spawnpointContainer;
};
