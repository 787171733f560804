#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/FirstValues.h"
#include "match/map/Map.h"

/// Holds every map, switched off, and switches the room's own on when its game starts.
class MapManager : public Component {
public:
    /// The variants of one room, of which Rariredo shows one.
    using Room = std::vector<Ref<SceneObject>>;

    struct RoomData {
        /// The corners of what the minimap shows.
        Vec2 LeftBottom, RightTop;
        std::vector<Room> randomRoomData;
    };

    static inline Ref<MapManager> instance;
    /// Once the match's map is set, before its tasks are built: what shows the match makes ready for that map.
    static inline Signal<> MapSet;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Scene, MapSet};

    /// Starts play on the map that the room's id stands for; any `value` but 0 takes its Rariredo version.
    void SetSeed(int value);
    /// From (0, 0) at the minimap's lower left to (1, 1); (0, 0) before a map is chosen.
    Vec2 GetMapPoint(Vec2 point) const;

    // By `E_MapType`.
    std::vector<Ref<SceneObject>> maps;
    std::vector<Ref<SceneObject>> mapsDmm;
    std::vector<RoomData> allRoomData;
    Ref<SceneObject> waitingRoom;

    int seed = 0;
    bool isDmm = false;
    int currentMapNum = 0;
    /// None until `SetSeed`.
    Ref<Map> currentMap;

private:
    void Start() override;
    void RandomMap();
    void SetMap();
};
