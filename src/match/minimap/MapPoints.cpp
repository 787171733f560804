/*
 * Places the marks for players and tasks on the minimap. Both kinds convert a world position with
 * OnMap, using the picture size given to Init; avatars follow their actor every frame, while task
 * marks move only when UpdateState runs and also dodge the room names. The image is switched on or
 * off separately from the object, so a mark can exist unseen.
 */
#include "match/minimap/MapPoints.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/map/MapManager.h"
#include "match/minimap/UIMap.h"
#include "match/player/PlayerController.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/framework/MissionTrigger.h"

using engine::Affine, engine::Rect;

namespace {

/// From the middle of the picture.
Vec2 OnMap(Vec2 world, Vec2 mapSize) {
    // GetMapPoint gives a fraction of the map, so (0.75, 0.5) on a picture of 800 by 600 becomes
    // (200, 0) from the middle.
    return (MapManager::instance->GetMapPoint(world) - 0.5f) * mapSize;
}

/// Most stations stand against a room's north wall, where the room's name is written: `at` moves down, out from under
/// every name of the plan that the mark, of `half` its size, would cover.
Vec2 BelowNames(const UIMap& map, const SceneObject& markers, Vec2 at, Vec2 half) {
    // Labels and marks have different parents, so each name's bounds are brought into the markers'
    // space before comparing.
    const Affine toMarkers = markers.Transform().Inverse();
    for (const auto& plan : map.allMaps) {
        if (plan->Name() != UIMap::ChildName(map.CurMapIndex)) continue;
        for (const auto& name : plan->GetAllInChildren<Label>(engine::Search::IncludeInactive)) {
            const auto frame = name->Object().Get<UiRect>();
            const Rect covered = (toMarkers * name->Object().Transform()).Bounds(frame->LocalBounds());
            // A mark at height 100 with half height 10, under a name reaching down to 95, moves to
            // 85, so its top just touches the name's lower edge.
            if (Rect{at - half, at + half}.Overlaps(covered)) at.y = covered.min.y - half.y;
        }
    }
    return at;
}

} // namespace

void MapPointAvatar::Init(Ref<Actor> actor, Vec2 size) {
    target = actor;
    MapSize = size;
    img->SetEnabled(false); // Until it has a place.
}

void MapPointAvatar::LateUpdate() {
    if (!target) return SetEnable(false);
    if (PlayerController::Instance->greenMap) {
        if (target->isDead || GameController::Instance->NO_WIFI) return SetEnable(false);
        // Outside any room the mark keeps its last place, or stays unseen if it never had one.
        if (!target->room()) return;
    }
    Object().SetLocalPosition(OnMap(target->Position(), MapSize));
    img->SetEnabled(true);
}

void MapPointMission::Init(std::shared_ptr<MissionCell> cell, Vec2 size) {
    missionCell = std::move(cell);
    MapSize = size;
}

void MapPointMission::SetEnable(bool state) {
    Object().SetActive(state);
    UpdateState();
}

void MapPointMission::UpdateState() {
    const auto trigger = missionCell ? missionCell->GetCurMissionTrigger() : nullptr;
    img->SetEnabled(trigger && trigger->curEnable && !GameController::Instance->NO_WIFI);
    // Without a current trigger there is no position to take, so the hidden mark stays where it
    // was.
    if (!trigger) return;
    const Vec2 at = OnMap(trigger->Object().Position(), MapSize);
    const auto map = Object().GetInParents<UIMap>();
    Object().SetLocalPosition(map ? BelowNames(*map, *Object().Parent(), at, Object().Get<UiRect>()->Size() / 2.0f)
                                  : at);
}
