#include "match/minimap/MapPoints.h"

#include "engine/widgets/Image.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/figure/FigureArt.h"
#include "match/map/MapManager.h"
#include "match/player/PlayerController.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/framework/MissionTrigger.h"
#include "ui/kit/Palette.h"

namespace {

/// The table tells where players are, not who they are.
const auto kStranger = engine::Material::Palette(Palette::Cream, Palette::Amber, Palette::Cream);

/// From the middle of the picture.
Vec2 OnMap(Vec2 world, Vec2 mapSize) {
    return (MapManager::instance->GetMapPoint(world) - 0.5f) * mapSize;
}

} // namespace

void MapPointAvatar::Init(Ref<Actor> actor, Vec2 size) {
    target = actor;
    MapSize = size;
    img->material = actor->hasLocalControl ? FigureArt::Plumage(actor->colorIdx) : kStranger;
    halo->SetEnabled(actor->hasLocalControl);
    img->SetEnabled(false); // Until it has a place.
}

void MapPointAvatar::LateUpdate() {
    if (!target) return SetEnable(false);
    if (PlayerController::Instance->greenMap) {
        if (target->isDead || GameController::Instance->NO_WIFI) return SetEnable(false);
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
    if (trigger) Object().SetLocalPosition(OnMap(trigger->Object().Position(), MapSize));
}
