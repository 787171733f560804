// What the action buttons show of a round of Rariredo, whose rules are `RariredoRound`'s: the clock, the live counts,
// the seeker's search and lives, the hider's lock.

#include <algorithm>

#include <fmt/core.h>

#include "app/global/XGlobal.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/screens/Tips.h"
#include "core/screens/UIManager.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "match/actor/Actor.h"
#include "match/minimap/UIMap.h"
#include "match/rariredo/RariredoRound.h"
#include "ui/hud/InputContent.h"

using namespace engine;

namespace {

// The clock is polled twice a second, so a new second shows at most about half a second late.
// Repeated figures are harmless because CountDown compares texts before it ticks.
constexpr float kCountDownInterval = 0.5f;
constexpr int kTickingSeconds = 5;
constexpr float kHurtSeconds = 1.01f;

} // namespace

// Runs for both sides. The role decides which control group, drawer and hearts are shown, and
// someone who is neither hider nor seeker gets none of them. The counts are taken here because
// PlayerStatusBarUpdate later works from these two numbers.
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

    disguiserNum = RariredoRound::CountSide(ActorType::Disguiser);
    searcherNum = RariredoRound::CountSide(ActorType::Searcher);
    ShowLiveCounts();
}

void InputContent::Explain(std::string_view key) {
    explain->SetText(LanguageConfig::GetText(key));
}

// Hide starts the repeating CountDown. Seek only replaces expireTime, and the call that is already
// running picks it up; a second Every here would poll twice as often.
void InputContent::OnTimeLineChange() {
    switch (XGlobal::timeLine) {
        case TimeLine::Hide:
            expireTime = RariredoRound::StartClock(TimeLine::Hide);
            Every(kCountDownInterval, kCountDownInterval, &InputContent::CountDown);
            return;
        case TimeLine::Seek:
            expireTime = RariredoRound::StartClock(TimeLine::Seek);
            explain->SetText("");
            return Audio::Play("figure/quack");
        case TimeLine::KillTime: return StartKillTime();
        case TimeLine::None: return;
    }
}

// Search starts KillCD in Seek only, so from here on a seeker's search has no cooldown, which the
// CDTxt label tells them.
void InputContent::StartKillTime() {
    const bool seeks = Actor::LocalIs(ActorType::Searcher);
    CDTxt->Object().SetActive(seeks);
    heartGlow->SetActive(seeks);
    Explain(seeks ? "最后时刻，抓人无冷却不消耗生命" : "最后时刻，鸭子不再消耗生命");
    countDown->SetColor(Palette::Coral);
    Audio::Play("match/sabotage");
}

// The figure shown stops at 0, but Advance gets the raw remaining, which may be negative. Once
// Advance returns true the polling ends.
void InputContent::CountDown() {
    if (RariredoRound::Ended()) return CancelCall(&InputContent::CountDown);
    const int remaining = RariredoRound::SecondsLeft(expireTime);
    const std::string shown = std::to_string(std::max(remaining, 0));
    // Must come before SetText, since the label still holds the previous figure. Two polls that
    // both give 5 tick once, at the change from 6 to 5.
    if (remaining <= kTickingSeconds && shown != countDown->Text()) Audio::Play("ui/tick");
    countDown->SetText(shown);
    if (RariredoRound::Advance(remaining)) CancelCall(&InputContent::CountDown);
}

// Only the local player's own controls vanish, while the counts are brought up to date for
// whichever actor is passed in.
void InputContent::UpdateLiveState(const Actor& actor) {
    if (actor.hasLocalControl) {
        for (const auto& controls : {camouflage, searcher}) controls->SetActive(false);
        morth->Object().SetActive(false);
    }
    PlayerStatusBarUpdate(actor);
}

void InputContent::PlayerStatusBarUpdate(const Actor& actor) {
    if (RariredoRound::CountOut(actor, disguiserNum, searcherNum)) ShowLiveCounts();
}

void InputContent::ShowLiveCounts() {
    disguiserLiveNum->SetText(fmt::format("X{}", disguiserNum));
    searcherLiveNum->SetText(fmt::format("X{}", searcherNum));
}

// The cooldown starts before the outcome is known, so a hit and a miss cost the same wait.
void InputContent::Search() {
    if (XGlobal::timeLine == TimeLine::Seek) StartRoutine(KillCD());
    if (RariredoRound::IsHuntOn()) HitPointMA();
}

// KillTarget returns true only when a catch was sent. Every other result counts as a miss: the
// refusal is shown each time, but half a heart goes only if MissCosts agrees.
void InputContent::HitPointMA() {
    if (KillTarget()) return Audio::Play("match/kill");
    Tips::Refuse("此处没有船员");
    if (RariredoRound::MissCosts(HPNum)) LoseHalfAHeart();
}

void InputContent::LoseHalfAHeart() {
    RariredoRound::LoseHalfALife(HPNum);
    // Uses HPNum as it stands after the loss, two halves to a heart. At 5 the heart with index 2
    // is half full; at 4 the same heart is empty.
    heartImg.at(HPNum / 2)->SetFill(HPNum % 2 == 1 ? 0.5f : 0);

    Audio::Play("ui/error");
    hurt->Object().SetActive(true);
    hurt->SetColor(Color::White);
    Tween::Fade(hurt, 0, kHurtSeconds).Ease(Ease::InQuad).OnComplete({this, [this] {
                                                                          hurt->Object().SetActive(false);
                                                                      }});
}

// Resumes once a frame, draining the disc from full to empty while the button refuses presses.
Routine InputContent::KillCD() {
    btnSearch->SetInteractable(false);
    for (float left = CDTime; left >= 0; left -= Time::Delta()) {
        CDImage->SetFill(left / CDTime);
        co_await NextFrame();
    }
    // The last frame drawn in the loop usually leaves a sliver, because left jumps from just above
    // zero to below it.
    CDImage->SetFill(0);
    btnSearch->SetInteractable(true);
}

void InputContent::OpenMap() {
    if (RariredoRound::IsHuntOn())
        UIManager::Instance->ShowUI(UiType::Screen, UIMap::kName, static_cast<int>(UIMap::Mode::Search));
}

void InputContent::SwitchLock() {
    isLock = !isLock;
    ShowLock();
    RariredoRound::Lock(isLock);
}

// The picture shows the present state, the text what the next press will do: while locked, it
// offers to unlock.
void InputContent::ShowLock() {
    btnCamouflage->SetSprite(isLock ? lockImg : unlockImg);
    lockTxt->SetText(LanguageConfig::GetText(isLock ? "解除锁定" : "锁定观察"));
}
