/*
 * Runs the minimap while it is open. Show takes the mode from its payload, turns on the current
 * map's child in every layer, then sets up markers, sabotage button and hint; the toggles lay
 * further layers over that. Markers are pooled: the lists grow to the largest number needed so
 * far, and surplus markers are disabled, not destroyed.
 */
#include "match/minimap/UIMap.h"

#include <array>

#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/map/MapManager.h"
#include "match/minimap/MapPoints.h"
#include "match/player/PlayerController.h"

using namespace engine;

// Index 0 gives "map_Spaceship" and 1 "map_Planet". Anything else throws, so a new map type needs
// a name here.
const char* UIMap::ChildName(int mapIndex) {
    return std::array{"map_Spaceship", "map_Planet"}.at(mapIndex);
}

void UIMap::Show(const Payload& data, Action showAction, Action onHide) {
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    const auto map = MapManager::instance->currentMap;
    if (!map) return OnBack(); // The waiting room has no plan.

    // Set before the markers are placed, because both kinds look up their plan's size by it.
    CurMapIndex = static_cast<int>(map->mapType);
    mode_ = static_cast<Mode>(data.Or(0));
    ShowMissionPoints(mode_ == Mode::Tasks);
    ShowAvatars();

    missionContent->SetActive(true);
    destroyContent->SetActive(false);
    monitorContent->SetActive(false);
    // Children of hidden layers are switched as well, so the toggles need only touch the layer
    // itself.
    for (const auto& child : allMaps) child->SetActive(child->Name() == ChildName(CurMapIndex));
    sabotageButton->SetActive(mode_ != Mode::Table && Actor::Local()->IsHunter());
    ShowHint();
}

void UIMap::Hide() {
    OnClick();
    BaseUI::Hide();
}

void UIMap::OnClick() {
    // The screen may be hidden when there is no local player.
    if (PlayerController::Instance) PlayerController::Instance->greenMap = false;
}

void UIMap::ToggleSabotage() {
    const bool shown = !destroyContent->IsActive();
    destroyContent->SetActive(shown);
    // Task signs give way to the sabotage buttons and return only in the Tasks mode.
    ShowMissionPoints(!shown && mode_ == Mode::Tasks);
    // Comes last, as the hint depends on whether the sabotage layer is active.
    ShowHint();
}

void UIMap::ToggleCameras() {
    monitorContent->SetActive(!monitorContent->IsActive());
}

void UIMap::ShowAvatars() {
    const auto& actors = GameController::Instance->allActors;
    while (avatars.size() < actors.size()) avatars.push_back(Instantiate(BuildMapPointAvatar, markers));
    for (size_t i = 0; i < avatars.size(); ++i) {
        // With 12 markers and 10 actors, markers 10 and 11 get null and are switched off. An empty
        // slot in allActors is treated the same way.
        const Ref<Actor> actor = i < actors.size() ? actors[i] : nullptr;
        if (actor) avatars[i]->Init(actor, MapsSize.at(CurMapIndex));
        avatars[i]->SetEnable(actor && (mode_ == Mode::Table || actor->hasLocalControl));
    }
}

void UIMap::ShowMissionPoints(bool shown) {
    const auto missions = GameController::Instance->GetActiveMissions();
    while (missionPoints.size() < missions.size()) missionPoints.push_back(Instantiate(BuildMapPointMission, markers));
    for (size_t i = 0; i < missionPoints.size(); ++i) {
        if (i < missions.size()) missionPoints[i]->Init(missions[i], MapsSize.at(CurMapIndex));
        missionPoints[i]->SetEnable(shown && i < missions.size());
    }
}

void UIMap::ShowHint() {
    const auto text = [this] {
        // The order of these tests is a ranking: the sabotage hint wins over all, and a radio
        // outage is mentioned only in the Tasks and Table modes.
        if (destroyContent->IsActive()) return "点击图标进行破坏";
        if (mode_ == Mode::Search) return "头像是你所在的位置";
        if (GameController::Instance->NO_WIFI) return "通讯中断，地图没有信号";
        return mode_ == Mode::Table ? "正在显示各房间里的玩家" : "感叹号标出了你的任务";
    };
    hint->SetText(LanguageConfig::GetText(text()));
}
