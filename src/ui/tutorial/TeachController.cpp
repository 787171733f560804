/*
 * Coaches the local player with two timed routines, while Update watches the game between their
 * steps. StartGame stores the player and starts CoachTheLiving; until then Update does nothing. At
 * the player's death Update starts CoachTheGhost, which may overlap with the first routine, so
 * both check or clear the shared flags. Those flags tell Update whether the hand follows a living
 * player's buttons or a ghost's.
 */
#include "ui/tutorial/TeachController.h"

#include "app/global/XGlobal.h"
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "ui/hud/InputContent.h"
#include "ui/tutorial/OpenTeach.h"

using engine::Seconds;

namespace {

constexpr float kAfterReveal = 5.25f;
constexpr float kReadingTime = 2;
constexpr float kWalkHintLingers = 0.5f;
constexpr float kAfterDeath = 3.5f;
constexpr Color kFriendlyGoal{1, 0.922f, 0.016f};

std::string_view NeutralGoal(EnumType::OccupationType occupation) {
    switch (occupation) {
        using enum EnumType::OccupationType;
        case Dove: return "感染所有活着的角色即可获胜！";
        case Zavodar: return "吃掉所有人即可获胜！";
        case Vulture: return "吃指定数量尸体即可获胜！";
        case GoofyBird:
        case DuelGoofyBird: return "被投票出去即可获胜！";
        default: return "";
    }
}

} // namespace

void TeachController::Awake() {
    // Leaves before registering, so StartGame never starts the coach in this mode or while the
    // switch is off.
    if (XGlobal::gameMode == GameMode::Rariredo || !OpenTeach::IsCoachOn()) return Object().SetActive(false);
    MsgFacade::Register(this);
}

void TeachController::HandMsg(MsgType msg, const Payload&) {
    if (msg != MsgType::StartGame || !IsRunning()) return;
    player = Actor::Local();
    StartRoutine(CoachTheLiving());
}

void TeachController::ShowText(const std::string& s1, const std::string& s2) {
    const bool friendly = player->type == ActorType::Astronaut || player->type == ActorType::Neutral;
    Say(friendly ? s1 : s2);
    _text->SetColor(friendly ? kFriendlyGoal : Color::Red);
}

void TeachController::Say(const std::string& line) {
    _text->SetText(line);
    _text->Object().Parent()->SetActive(!line.empty());
}

Routine TeachController::CoachTheLiving() {
    co_await Seconds(kAfterReveal);
    ShowGoal();
    co_await Seconds(kReadingTime);
    Say({});

    huadong->SetActive(true);
    // Has no time limit: the hint stays for as long as the player stands still.
    co_await engine::Until([this] { return IsMoving(); });
    co_await Seconds(kWalkHintLingers);
    huadong->SetActive(false);
    // A neutral has been told the goal and gets no further advice. For a dead player CoachTheGhost
    // has taken over the text, which this routine must not overwrite.
    if (player->type == ActorType::Neutral || isDead) co_return;

    ShowText(LanguageConfig::GetText("跟着箭头完成任务"), LanguageConfig::GetText("尾随并接近船员"));
    co_await Seconds(kReadingTime);
    Say({});
    // The player may have died during the reading time. CoachTheGhost has then cleared this flag
    // already, and setting it again would bring back the living player's hand.
    is_step_Four = !isDead;
}

Routine TeachController::CoachTheGhost() {
    if (player->type == ActorType::Neutral) co_return;
    is_step_Four = false;
    // Hiding the hand lasts only because the flag above is cleared too; otherwise the next Update
    // could show it again.
    dianji->SetActive(false);
    co_await Seconds(kAfterDeath);
    // CoachTheLiving may still be waiting for a first step, with its hint in the place where the
    // next line appears.
    huadong->SetActive(false);
    ShowText(LanguageConfig::GetText("请继续完成任务"), LanguageConfig::GetText("破坏飞船"));
    is_step_Five = true;
}

void TeachController::ShowGoal() {
    if (player->type == ActorType::Neutral)
        return ShowText(LanguageConfig::GetText(NeutralGoal(player->OccupationType)), {});
    ShowText(LanguageConfig::GetText("完成任务！"), LanguageConfig::GetText("杀光船员！"));
}

void TeachController::Update() {
    if (!player) return;
    if (is_step_Four) Point(inputContent->isKillBtn, *point_1);
    if (is_step_Five) {
        // The last line has no timer and stays until the ghost moves.
        if (IsMoving()) Say({});
        Point(inputContent->isDestoryBtn, *point_2);
    }
    // isDead is set before the routine starts, so the ghost's advice starts only once.
    if (!isDead && player->curliveState == ActorLiveState::Dead) {
        isDead = true;
        StartRoutine(CoachTheGhost());
    }
}

// Only a Killer's hand is moved. For the others it is left over the use button, where it was
// built, and follows isUseBtn.
void TeachController::Point(bool duckButtonIsLive, const SceneObject& duckButton) {
    const bool isDuck = player->type == ActorType::Killer;
    if (isDuck) dianji->SetPosition(duckButton.Position());
    dianji->SetActive(isDuck ? duckButtonIsLive : inputContent->isUseBtn);
}

bool TeachController::IsMoving() const {
    return player && player->curState == ActorState::Move;
}
