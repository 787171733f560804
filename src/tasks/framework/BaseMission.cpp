/*
 * Drives a task panel from opening to closing. StartMission resets it, OnComplete shows the
 * verdict and reports a success, and two timed calls then slide the panel away and end it. A panel
 * may instead call MissionComplete directly and close at once, in which case an afterimage carries
 * the tick. The closing_ and stepReported_ flags keep a result from being taken twice in one
 * opening.
 */
#include "tasks/framework/BaseMission.h"

#include "app/config/ConfigDyncmicClient.h"
#include "core/bus/MsgFacade.h"
#include "core/language/LanguageConfig.h"
#include "core/ports/AdRequests.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "net/battle/BattleServer.h"
#include "tasks/framework/Afterimage.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr int kGhostTasksForAdvert = 4;

bool IsTestScene() {
    return Scenes::CurrentName() == "MyTestScene" || Scenes::CurrentName() == "MyTestScene_Alt";
}

void ShowTip(std::string_view key) {
    MsgFacade::SendMsg(MsgType::ShowTip, LanguageConfig::GetText(key));
}

// Tests for equality, so the advert is requested at the fourth task alone, and just if the player
// is dead at that moment. Tasks finished while alive count too.
void CountFinishedTask() {
    if (!GameController::Instance) return;
    const int finished = ++GameController::Instance->goldBonusItems.Mission;
    const auto player = Actor::Local();
    if (finished == kGhostTasksForAdvert && player && player->isDead)
        AdRequests::ShowAD(ConfigDyncmicClient::ins.EnableDieTaskDoneAD);
}

} // namespace

void BaseMission::Setup() {
    uiAnim = Machine().Get<Animator>();
    audioSrc = Machine().Get<AudioSource>();
    OnSetup();
}

void BaseMission::Init() {
    if (GameController::Instance) missionCell = GameController::Instance->GetMissionCell(missionType);
    OnInit();
}

void BaseMission::StartMission() {
    // Timers left from the previous run would otherwise close the panel soon after it reopens.
    CancelCall(&BaseMission::closeDelay);
    CancelCall(&BaseMission::EndMission);
    Object().SetActive(false); // One that is still sliding away starts over.
    stepReported_ = false;
    SetClosing(false);
    if (verdict) verdict->Object().SetActive(false);
    // The flags and the verdict are reset while the panel is hidden, so it reappears clean; Init
    // runs once it is active.
    Object().SetActive(true);
    Init();
}

void BaseMission::EndMission() {
    // Both timers are dropped because this can also be called directly, and a leftover one would
    // end the mission a second time.
    CancelCall(&BaseMission::closeDelay);
    CancelCall(&BaseMission::EndMission);
    Object().SetActive(false);
    ended.Emit();
}

void BaseMission::MissionComplete() {
    if (IsTestScene()) return Log::Error("任务完成——测试场景");
    // Later calls in the same opening do nothing; StartMission clears the flag.
    if (std::exchange(stepReported_, true)) return;
    LeaveAfterimage();

    // While the cell has another step to activate, the player is sent on to it and the server
    // hears nothing; the finish goes out with the last step.
    if (missionCell && missionCell->ActiveNext()) {
        MsgFacade::SendMsg(MsgType::MissionNext, missionType);
        ShowTip("任务完成，请继续下一个任务！");
    } else if (BattleServer::ins) {
        BattleServer::ins->SendFinishTask(static_cast<int>(missionType));
    }
    MsgFacade::SendMsg(MsgType::OnMissionStepComplete, missionType);
}

void BaseMission::MissionSuccess() {
    LeaveAfterimage();
    MsgFacade::SendMsg(MsgType::MissionSuccess, missionType);
    ShowTip("任务完成！");
    // Emergencies don't count towards the bonus or the advert.
    if (!IsEmergency(missionType)) CountFinishedTask();
}

void BaseMission::OnComplete(bool isSuc) {
    // Ignores a second result while the first is still on show, and one that arrives after the
    // panel was hidden.
    if (closing_ || !Object().IsActive()) return;
    // Has to come before MissionComplete: LeaveAfterimage checks this flag, and a panel that
    // lingers with its own verdict needs no copy.
    SetClosing(true);
    After(kLingerSeconds, &BaseMission::closeDelay);
    ShowVerdict(isSuc);
    if (!isSuc) return Audio::Play("task/failure");

    if (audioSrc) audioSrc->Play();
    MissionComplete();
}

void BaseMission::closeDelay() {
    // The slide may already be running when the timer from OnComplete fires; starting it again
    // would replay the animation and postpone the end.
    if (IsCallPending(&BaseMission::EndMission)) return;
    SetClosing(true);
    if (uiAnim) uiAnim->Play("ToDown");
    After(kCloseSeconds, &BaseMission::EndMission);
}

Vec2 BaseMission::ScreenToUIPos(Vec2 screenpos) const {
    const glm::ivec2 window = Application::ScreenSize();
    // The halving is done on integers, so the middle of a window 1081 pixels high is 540.
    const Vec2 fromMiddle = screenpos - Vec2(window / 2);
    // Scales window pixels to the touch area, whatever the resolution; the middle of the window
    // maps to kTouchMiddle.
    return fromMiddle * (kTouchWindow / Vec2(window)) * kTouchScale + kTouchMiddle;
}

void BaseMission::SetClosing(bool closing) {
    closing_ = closing;
    // A closing machine stops taking the pointer, so nothing on it can be pressed during the pause
    // or the slide.
    Machine().GetOrAdd<CanvasGroup>()->catchesPointer = !closing;
}

void BaseMission::ShowVerdict(bool isSuc) {
    if (!verdict) return;
    verdict->SetSprite(isSuc ? "tasks/common/solved" : "tasks/common/failed");
    // Brought to the front, since pieces of the puzzle may have been reordered above it.
    verdict->Object().SetAsLastSibling();
    Effects::PopIn(verdict->Object());
}

void BaseMission::LeaveAfterimage() {
    // The copy hangs from the panel's parent, not the panel, so it stays visible when the panel is
    // hidden. A panel that is out of sight or already closing leaves none.
    if (!closing_ && Object().IsActiveInHierarchy()) Instantiate(BuildAfterimage, Object().Parent(), Machine());
}
