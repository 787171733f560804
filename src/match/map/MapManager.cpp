/*
 * Chooses the match's map and opens it. `SetSeed` has to draw before it sets, because `SetMap`
 * reads the mode and the map number that `RandomMap` leaves behind. Spawn points, occluders and
 * mission panels are then in place before the game's `Init`.
 */
#include "match/map/MapManager.h"

#include "app/config/ServerGameConfig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "match/controller/GameController.h"
#include "match/light/LightSettings2D.h"
#include "match/light/ShadowController.h"
#include "protocol/MapDraw.h"
#include "tasks/MissionPanels.h"

using namespace engine;

void MapManager::Start() {
    if (!instance) instance = this;
}

void MapManager::SetSeed(int value) {
    seed = value;
    RandomMap();
    SetMap();
}

void MapManager::RandomMap() {
    isDmm = seed != 0;
    // The draw is given the room's id, not the seed, which counts merely as zero or not: 1 and 7
    // have the same effect.
    MapDraw draw(ServerGameConfig::ins.GameRoomID);
    currentMapNum = static_cast<int>(draw.Map());
    if (!isDmm) return;

    for (const Room& variants : allRoomData.at(currentMapNum).randomRoomData) {
        const auto chosen = variants.at(draw.NextVariant(static_cast<int>(variants.size())));
        for (const auto& variant : variants) variant->SetActive(variant == chosen);
    }
}

void MapManager::SetMap() {
    const auto root = (isDmm ? mapsDmm : maps).at(currentMapNum);
    waitingRoom->SetActive(false);
    root->SetActive(true);
    currentMap = root->Get<Map>();

    GameController& game = *GameController::Instance;
    const auto& tables = currentMap->spawnPoint;
    game.spawnPoint_RE = tables.at(0);
    // With a single table, meetings reuse the places of the start.
    game.spawnPoint_Meet = tables.size() > 1 ? tables[1] : tables[0];
    MapSet.Emit();
    if (const auto shadows = Scenes::FindOfType<ShadowController>()) {
        for (const auto& settings : Scenes::FindAllOfType<LightSettings2D>()) shadows->SetOccluder(settings);
    }
    BuildMissionPanels(currentMap->mapType);
    game.Init();
    // The whole map shows at once: its pages are read while the roles are revealed, not as the player walks in.
    Renderer::Get().Prepare();
}

Vec2 MapManager::GetMapPoint(Vec2 point) const {
    if (!currentMap) return {};
    const RoomData& frame = allRoomData.at(currentMapNum);
    // With corners (-10, -5) and (30, 15), the point (0, 5) gives (10/40, 10/20), which is (0.25,
    // 0.5). Points outside the frame are not clamped.
    return (point - frame.LeftBottom) / (frame.RightTop - frame.LeftBottom);
}
