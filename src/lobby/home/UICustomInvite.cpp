/*
 * Shows who sent an invitation and keeps its room number for the join button. Joining, declining
 * and ten seconds of waiting all end in `OnBack`.
 */
#include "lobby/home/UICustomInvite.h"

#include "engine/widgets/Label.h"
#include "net/session/LoginHelper.h"
#include "protocol/Rooms.pb.h"

namespace {

constexpr float kWaitSeconds = 10;

} // namespace

void UICustomInvite::Show(const Payload& data, Action showAction, Action onHide) {
    const auto invitation = data.As<D2C_CustomGameInvite>();
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    gameRoomID = invitation.gameroomid();
    NameTxt->SetText(invitation.sender().name());
    // Ends the timer of an earlier invitation: one replaced after 8 seconds would otherwise close
    // its successor 2 seconds later.
    StopRoutines();
    StartRoutine(HideLater());
}

void UICustomInvite::OnJoinBtnClick() {
    LoginHelper::ins.JoinCustomGame(gameRoomID);
    OnBack();
}

Routine UICustomInvite::HideLater() {
    co_await engine::Seconds(kWaitSeconds);
    OnBack();
}
