/*
 * Lets the player launch a sabotage whose unlocking task is done, and shows how long is left to
 * wait. One id ties together the button, the unlocking task and the row of kSabotages. A click
 * sends a request through BattleServer and changes no match state here. OnEnable refreshes the
 * descriptions and pictures, and ShowTime the countdown and the dimming.
 */
#include "tasks/sabotage/SabotageWatch_Use.h"

#include <array>

#include "app/global/XGlobal.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/controller/GameController.h"
#include "net/battle/BattleServer.h"
#include "tasks/framework/BaseMission.h"

namespace {

constexpr int kBulkheads = 0;
constexpr float kDimmed = 0.4f;

struct Sabotage {
    /// `None` for the doors.
    MissionType emergency;
    /// Shown as it is, in every language and on both maps.
    const char* label;
    /// By `E_MapType`: the planet gives two of the numbers to other emergencies.
    std::array<const char*, 2> icons;
};

// The row number is the button's id and also the offset from SabotageTask1, so moving a row
// changes which task unlocks it.
constexpr std::array<Sabotage, SabotageWatch_Use::kButtons> kSabotages{{
    {MissionType::FixResetEnginePower, "发动机", {"tasks/console/engine", "tasks/console/oxygen"}},
    {MissionType::FixLights, "灯光", {"tasks/console/lights", "tasks/console/lights"}},
    {MissionType::None, "门控", {"tasks/console/doors", "tasks/console/doors"}},
    {MissionType::FixFireCafeteria, "火灾", {"tasks/console/fire", "tasks/console/radio"}},
}};

bool IsUnlocked(int id) {
    // Counts on the unlocking tasks having consecutive values from SabotageTask1 on.
    const auto task = static_cast<MissionType>(static_cast<int>(MissionType::SabotageTask1) + id);
    return IsSabotageTask(task) && GameController::Instance->IsMissionComplete(task);
}

bool IsReady() {
    const GameController& game = *GameController::Instance;
    return game.FixLightsCoolingTime <= 0 && !game.IsEmergencyMissionActive();
}

} // namespace

void SabotageWatch_Use::OnClickBtn(int id) {
    // The icons are only dimmed, so a click can still arrive and both tests have to be made here.
    if (!IsUnlocked(id) || !IsReady()) return;

    audioSrc->Play("match/sabotage");
    const MissionType emergency = kSabotages.at(id).emergency;
    if (emergency == MissionType::None) return BattleServer::ins->SendDoor(kBulkheads);
    BattleServer::ins->SendSabotage(static_cast<int>(emergency));
}

void SabotageWatch_Use::ShowTime() {
    const std::string seconds = std::to_string(static_cast<int>(GameController::Instance->FixLightsCoolingTime));
    // Follows the whole seconds shown: at 0.6 the text is "0" and already dimmed, while the icons
    // stay dimmed until the time has run out and no emergency is active.
    const float waiting = GameController::Instance->FixLightsCoolingTime >= 1 ? 1 : kDimmed;
    for (const auto& text : showTimeTxt) {
        text->SetText(seconds);
        text->SetAlpha(waiting);
    }
    for (const auto& clock : clocks) clock->SetAlpha(waiting);
    for (const auto& icon : icons) icon->SetAlpha(IsReady() ? 1 : kDimmed);
}

void SabotageWatch_Use::UIResponse_Close() {
    // While the closing slide runs the delayed call is pending, so a second click neither restarts
    // the animation nor queues another close.
    if (IsCallPending(&SabotageWatch_Use::closeDelay)) return;
    uiAnim->Play("ToDown");
    After(BaseMission::kCloseSeconds, &SabotageWatch_Use::closeDelay);
}

void SabotageWatch_Use::OnEnable() {
    for (int id = 0; id < kButtons; ++id) {
        const Sabotage& sabotage = kSabotages[id];
        showDescTxt.at(id)->SetText(IsUnlocked(id) ? sabotage.label : "????");
        // Each row has two icons, and at() throws for a map value beyond them.
        icons.at(id)->SetSprite(IsUnlocked(id) ? sabotage.icons.at(static_cast<size_t>(XGlobal::Instance->missionMap))
                                               : "icons/lock");
    }
    ShowTime();
}
