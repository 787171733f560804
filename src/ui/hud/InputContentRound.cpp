// A round of Rariredo: its phases, the live counts, the seeker's search and the hider's lock.

#include <algorithm>

#include <fmt/core.h>

#include "app/global/XGlobal.h"
#include "core/time/TimeManager.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Body.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "match/actor/Actor.h"
#include "match/camera/CameraControl.h"
#include "match/controller/GameController.h"
#include "match/light/ShadowController.h"
#include "match/minimap/UIMap.h"
#include "match/player/PlayerController.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"
#include "ui/hud/InputContent.h"
#include "ui/kit/Node.h"
#include "ui/language/LanguageConfig.h"
#include "ui/screens/UIManager.h"
#include "ui/widgets/TipContent.h"

using namespace engine;

namespace {

constexpr float kCountDownInterval = 0.5f;
constexpr int kTickingSeconds = 5;
constexpr float kHurtSeconds = 1.01f;

} // namespace

void InputContent::InitRound() {
    const bool hides = Actor::LocalIs(ActorType::Disguiser);
    const bool seeks = Actor::LocalIs(ActorType::Searcher);
    camouflage->SetActive(hides);
    morth->Object().SetActive(hides);
    searcher->SetActive(seeks);
    hitPoint->SetActive(seeks);
    ShowLock();
    if (hides) Explain("20秒后鸭子开始抓人");
    if (seeks) Explain("请等待，20秒后开始抓人");

    const auto& actors = GameController::Instance->allActors;
    const auto count = [&](ActorType side) {
        return static_cast<int>(std::ranges::count_if(actors, [=](const auto& actor) { return actor->type == side; }));
    };
    disguiserNum = count(ActorType::Disguiser);
    searcherNum = count(ActorType::Searcher);
    ShowLiveCounts();
}

void InputContent::Explain(std::string_view key) {
    explain->SetText(LanguageConfig::GetText(key));
}

void InputContent::OnTimeLineChange() {
    switch (XGlobal::timeLine) {
        case TimeLine::Hide:
            StartClock(MatchRules::kHideTime);
            Every(kCountDownInterval, kCountDownInterval, &InputContent::CountDown);
            return;
        case TimeLine::Seek:
            StartClock(MatchRules::kSeekTime);
            explain->SetText("");
            return Audio::Play("figure/quack");
        case TimeLine::KillTime: return StartKillTime();
        case TimeLine::None: return;
    }
}

void InputContent::StartClock(float seconds) {
    PlayerController::Instance->UpdateViewType();
    expireTime = TimeManager::GetServerTime() + seconds;
}

void InputContent::StartKillTime() {
    const bool seeks = Actor::LocalIs(ActorType::Searcher);
    CDTxt->Object().SetActive(seeks);
    heartGlow->SetActive(seeks);
    Explain(seeks ? "最后时刻，抓人无冷却不消耗生命" : "最后时刻，鸭子不再消耗生命");
    countDown->SetColor(Palette::Coral);
    Audio::Play("match/sabotage");
}

void InputContent::CountDown() {
    if (XGlobal::Instance->gameResult >= 0) return CancelCall(&InputContent::CountDown);
    const int remaining = static_cast<int>(expireTime - TimeManager::GetServerTime());
    const std::string shown = std::to_string(std::max(remaining, 0));
    if (remaining <= kTickingSeconds && shown != countDown->Text()) Audio::Play("ui/tick");
    countDown->SetText(shown);

    const TimeLine phase = XGlobal::timeLine;
    if (remaining > (phase == TimeLine::Seek ? static_cast<int>(MatchRules::kKillTime) : 0)) return;
    if (phase == TimeLine::KillTime) CancelCall(&InputContent::CountDown);
    XGlobal::AlterTimeLine(phase);
}

void InputContent::UpdateLiveState(const Actor& actor) {
    if (actor.hasLocalControl) {
        for (const auto& controls : {camouflage, searcher}) controls->SetActive(false);
        morth->Object().SetActive(false);
    }
    PlayerStatusBarUpdate(actor);
}

void InputContent::PlayerStatusBarUpdate(const Actor& actor) {
    if (XGlobal::gameMode != GameMode::Rariredo || XGlobal::gameState != GameState::InGame) return;
    if (actor.type == ActorType::Searcher) --searcherNum;
    if (actor.type == ActorType::Disguiser) --disguiserNum;
    ShowLiveCounts();
}

void InputContent::ShowLiveCounts() {
    disguiserLiveNum->SetText(fmt::format("X{}", disguiserNum));
    searcherLiveNum->SetText(fmt::format("X{}", searcherNum));
}

void InputContent::Search() {
    if (XGlobal::timeLine == TimeLine::Seek) StartRoutine(KillCD());
    if (IsHuntOn()) HitPointMA();
}

bool InputContent::IsHuntOn() {
    return XGlobal::timeLine == TimeLine::Seek || XGlobal::timeLine == TimeLine::KillTime;
}

void InputContent::HitPointMA() {
    if (KillTarget()) return Audio::Play("match/kill");
    TipContent::Refuse("此处没有船员");
    if (XGlobal::timeLine != TimeLine::KillTime && HPNum > 0) LoseHalfAHeart();
}

void InputContent::LoseHalfAHeart() {
    --HPNum;
    heartImg.at(HPNum / 2)->SetFill(HPNum % 2 == 1 ? 0.5f : 0);
    if (HPNum == 0) BattleServer::ins->SendKill(EnumType::KillType::Normal, Actor::Local()->AccountId());

    Audio::Play("ui/error");
    hurt->Object().SetActive(true);
    hurt->SetColor(Color::White);
    Tween::Fade(hurt, 0, kHurtSeconds).Ease(Ease::InQuad).OnComplete({this, [this] {
                                                                          hurt->Object().SetActive(false);
                                                                      }});
}

Routine InputContent::KillCD() {
    btnSearch->SetInteractable(false);
    for (float left = CDTime; left >= 0; left -= Time::Delta()) {
        CDImage->SetFill(left / CDTime);
        co_await NextFrame();
    }
    CDImage->SetFill(0);
    btnSearch->SetInteractable(true);
}

void InputContent::OpenMap() {
    if (IsHuntOn()) UIManager::Instance->ShowUI(UiType::Screen, UIMap::kName, static_cast<int>(UIMap::Mode::Search));
}

void InputContent::SwitchLock() {
    PlayerController& player = *PlayerController::Instance;
    isLock = player.actor->lockState = !isLock;
    ShowLock();
    if (!isLock) {
        player.shadow->Enable = true;
        return CameraControl::Instance->SetTarget(player.actor);
    }

    // Locked in mid-stride, it would go on waddling and could pay for a sprint.
    player.actor->isMoveing = false;
    player.actor->SetState(ActorState::Idle);
    player.defaultRigid->Object().SetPosition(player.GetPos());
    if (!GameController::Instance->NO_ELECTRIC) player.shadow->Enable = false;
    CameraControl::Instance->SetTarget(Ref<SceneObject>(player.defaultRigid->Object()));
}

void InputContent::ShowLock() {
    btnCamouflage->SetSprite(isLock ? lockImg : unlockImg);
    lockTxt->SetText(LanguageConfig::GetText(isLock ? "解除锁定" : "锁定观察"));
}
