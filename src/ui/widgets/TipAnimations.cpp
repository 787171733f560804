/*
 * Shows one of two banners, paints its figures in the player's colour and closes through OnBack
 * after two seconds; Hide opens the discussion popup.
 */
#include "ui/widgets/TipAnimations.h"

#include "app/global/XGlobal.h"
#include "core/screens/UIManager.h"
#include "engine/widgets/Image.h"
#include "match/actor/Actor.h"
#include "net/battle/BattleServer.h"

namespace {

constexpr float kShownSeconds = 2;

void PaintAs(int64_t accountId, const Ref<Image>& image) {
    const auto actor = BattleServer::ins ? BattleServer::ins->GetActor(accountId) : nullptr;
    if (actor) XGlobal::Instance->SetPlayerImgColor(image, actor->colorIdx);
}

} // namespace

void TipAnimations::Show(const Payload& data, Action showAction, Action onHide) {
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    const auto deadId = data.As<int64_t>();
    // Reading the caller also resets it to 0, so a later splash can't pick up an old caller.
    const int64_t callerId = std::exchange(XGlobal::Instance->emergency, 0);

    report->SetActive(deadId >= 0);
    emergenceMeeting->SetActive(deadId == kEmergency);
    if (deadId == kEmergency) {
        PaintAs(callerId, bodyImg);
        PaintAs(callerId, handImg);
    } else {
        PaintAs(deadId, deadBodyImg);
    }
    // Stops an earlier countdown first, or a second Show would be closed by the first one's timer.
    StopRoutines();
    StartRoutine(CloseSoon());
}

void TipAnimations::Hide() {
    BaseUI::Hide();
    UIManager::Instance->ShowUI(UiType::Popup, "Discuss_new");
}

Routine TipAnimations::CloseSoon() {
    co_await engine::Seconds(kShownSeconds);
    OnBack();
}
