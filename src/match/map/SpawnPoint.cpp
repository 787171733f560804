/*
 * Clamps the number into the table: with 10 places, 0 gives the first and 12 the tenth.
 */
#include "match/map/SpawnPoint.h"

Vec2 SpawnPoint::AssignPosition(int id) const {
    const auto place = AssignPositionTrans(id);
    return place ? place->Position() : Vec2{};
}

Ref<SceneObject> SpawnPoint::AssignPositionTrans(int id) const {
    const int count = spawnpointContainer->ChildCount();
    if (count == 0) return nullptr;
    return spawnpointContainer->Child(std::clamp(id, 1, count) - 1);
}
