/*
 * Runs the end of a quick match: buttons, advert, activity windows, coupons, then the next match.
 * Control passes from ButtonDisplay through Popout, PopNewPage and PopGetPage, mostly by callbacks
 * that fire when the step before has finished. One countdown runs beside them on `Time`; it can be
 * stopped and started again and goes on from the seconds left. GameOver is its end and also what
 * the again button does.
 */
#include <fmt/core.h>

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/progress/LocalDB.h"
#include "core/language/LanguageConfig.h"
#include "core/ports/AdRequests.h"
#include "core/screens/UIManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "net/lobby/RpcRoom.h"
#include "ui/activity/ActivityPopups.h"
#include "ui/activity/ReceivePanel.h"
#include "ui/activity/WindowTeaser.h"
#include "ui/end/EndUI.h"
#include "ui/rewards/Rewards.h"

void EndUI::ButtonDisplay() {
    ShowTime();
    button->SetActive(true);
    switch (const int advert = ConfigDyncmicClient::ins.EndGameAD) {
        case ADKind::None:
        case ADKind::Banner: AdRequests::ShowAD(advert); return Popout();
        case ADKind::FullScreen:
            AdRequests::ShowAD(advert, {}, {}, {}, [] { AdRequests::ShowBanner(); });
            return Popout();
        case ADKind::Reward: return OfferEndGameVideo();
        default: return; // No queue and no countdown: the player leaves by a button.
    }
}

void EndUI::OfferEndGameVideo() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    const bool due =
        LocalDB::GetDayCloseAD() < config.CloseADPrice && LocalDB::GetRewardVideoCount() < config.CloseADNumber;
    // Holds a Ref and a copy of the amount: the gold is paid even if the screen is gone by then,
    // and only the popup is skipped.
    const auto pay = [end = Ref(this), gold = config.EndGameADGold] {
        Rewards::AddGold(gold);
        if (end) end->ShowAdGold(gold);
    };
    // After a completed video it is closing the reward that leads on.
    const auto closed = [this] {
        if (!UI_ADGold->IsActive()) Popout();
    };
    // A false answer goes on at once; otherwise `closed` or OnClickADDouble does.
    if (!due || !Rewards::OfferVideo({}, pay, {}, {this, closed})) Popout();
}

void EndUI::Popout() {
    queueRuns_ = true;
    StartCountDown();
    if (!ActivityPopups::Roll(ActivityPopups::Occasion::AfterMatch, *this)) return PopNewPage();
    AddFinishCallback({this, &EndUI::PopNewPage});
    uIItmes.Show();
}

void EndUI::PopNewPage() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    const bool classic = XGlobal::gameMode == GameMode::Classic;
    const bool passDone =
        LocalDB::GetDayCloseAD() > config.CloseADPrice && LocalDB::GetDayRewardVideoNum() >= kPassSteps;
    // Whatever the mode, at least one of the two flags is true, as they test `classic` in opposite
    // ways.
    uIItmes.Enqueue("GataPass", !classic || !config.PassOpen || passDone);
    uIItmes.Enqueue("RariredoPage", classic || !config.ItemOpen);
    AddFinishCallback({this, &EndUI::PopGetPage});
    uIItmes.Show();
}

void EndUI::PopGetPage() {
    queueRuns_ = false;
    StopRoutines();
    if (taskGetCouponNum <= 0) return StartCountDown();
    // DisposeTask has already credited the coupons; this only announces them. The exchange zeroes
    // the number, so they are announced once, and the countdown waits for the panel to close.
    ReceivePanel::ShowCoupons(std::exchange(taskGetCouponNum, 0), {this, &EndUI::StartCountDown});
}

void EndUI::StartCountDown() {
    // Without this a second TheLast could run beside the first, and each would take its own
    // seconds off.
    StopRoutines();
    routine = StartRoutine(TheLast());
}

// The queue's windows fold into the corner by themselves, so that a player left alone would wait for ever for a
// window that he never opened: the count runs while only folded windows wait, and holds while one is open.
bool EndUI::MayCount() const {
    return !queueRuns_ || WindowTeaser::OnlyFoldedShown();
}

Routine EndUI::TheLast() {
    if (Time <= 0) co_return;
    while (Time > 0) {
        // A second is judged after it has passed: if a window is open then, it is not counted.
        // From 3 the button shows 2, 1 and the bare caption, and GameOver follows at once.
        co_await engine::Seconds(1);
        if (!MayCount()) continue;
        --Time;
        ShowTime();
    }
    GameOver();
}

void EndUI::ShowTime() {
    const std::string again = LanguageConfig::GetText("再来一局");
    TimeTxt->SetText(Time > 0 ? LanguageConfig::Format("{0}：{1}", again, Time) : again);
}

void EndUI::OnClickSuit() {
    if (!UIManager::Instance->ReturnGameObj("Suit")) return;
    routine.Stop();
    UIManager::Instance->ShowUI(UiType::Screen, "Suit", {}, {}, {this, &EndUI::StartCountDown});
}

void EndUI::OnClickADDouble() {
    UI_ADGold->SetActive(false);
    active ? StartCountDown() : Popout();
}

void EndUI::GameOver() {
    routine.Stop();
    PlayerDataManager::ins->ExitGame();
    engine::Scenes::Load("GameLogin");
    // Narrower than isQuicklMatch: a type that is none of QuickMatch, CustomRoom and JoinRoom gets
    // the countdown too, but no new match.
    if (XGlobal::matchType == MatchType::QuickMatch) {
        Object().Get<RpcRoom>()->QuickMatch(static_cast<int>(XGlobal::gameMode));
    } else {
        AdRequests::SceneSwitched();
    }
}
