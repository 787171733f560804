/*
 * Opens the camera console that matches the current map, pages through its feeds, and reports the
 * end of watching. The manager picks a console in Show and keeps its position, which paging then
 * relies on. UIMonitoringOn marks the time between Show and Hide and decides whether closing has
 * anything to report.
 */
#include "tasks/cameras/UIMonitoring.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/map/MapManager.h"
#include "net/battle/BattleServer.h"

using namespace engine;

// Everything is switched off first, so whichever page was open before, just the requested one
// remains. The index must be a valid page, or the lookup throws.
void UIMonitoringSecond::ShowScreen(int index) {
    for (const auto& screen : screens) screen->SetActive(false);
    for (const auto& prompt : prompts) prompt->SetActive(false);
    for (const auto& anim : anims) anim->SetBool("on", false);

    screens.at(index)->SetActive(true);
    prompts.at(index)->SetActive(true);
    if (!anims.empty()) anims.at(index)->SetBool("on", true);
}

void UIMonitoring::Show(const Payload& data, Action showAction, Action onHide) {
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    const E_MapType map = MapManager::instance->currentMap->mapType;
    // A map without a console still opens the screen, but shows no feed.
    const auto console = std::ranges::find(monitorings, map, [](const auto& each) { return each->mapType; });
    if (console != monitorings.end()) {
        currMonitorings = static_cast<int>(console - monitorings.begin());
        (*console)->Object().SetActive(true);
        // Turning by zero shows the remembered page again, shutter sound included.
        TurnPage(0);
    }
    UIMonitoringOn = true;
}

void UIMonitoring::Hide() {
    BaseUI::Hide();
    for (const auto& console : monitorings) console->Object().SetActive(false);
    // Hide may run when the screen isn't open, or twice; taking the flag while clearing it sends
    // the notices once per opening.
    if (!std::exchange(UIMonitoringOn, false)) return;

    if (const auto me = Actor::Local(); me && GameController::Instance)
        GameController::Instance->WatchCameras(me->AccountId(), false);
    if (BattleServer::ins) BattleServer::ins->SendMonitorOff();
}

void UIMonitoring::OnClick(SceneObject& go) {
    if (go.Name() == "BtnClose") OnBack();
    if (go.Name() == "Button_Left") TurnPage(-1);
    if (go.Name() == "Button_Right") TurnPage(1);
}

void UIMonitoring::Awake() {
    monitorings = Object().GetAllInChildren<UIMonitoringSecond>(Search::IncludeInactive);
}

void UIMonitoring::TurnPage(int pages) {
    // Paging stops at the ends instead of wrapping: a right click on page 5 stays on 5, though the
    // shutter still sounds.
    index = std::clamp(index + pages, 0, kPages - 1);
    monitorings.at(currMonitorings)->ShowScreen(index);
    Audio::Play("task/shutter");
}
