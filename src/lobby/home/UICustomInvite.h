#pragma once

#include "core/screens/BaseUI.h"

/// The popup "UICustomInvite": an invitation into a custom room, which goes away when it is left alone.
class UICustomInvite : public BasePopUp {
public:
    Ref<Label> NameTxt;

    /// `data` is a `D2C_CustomGameInvite`.
    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void OnJoinBtnClick();
    void OnExitBtnClick() { OnBack(); }

private:
    Routine HideLater();

    int64_t gameRoomID = 0;
};

Ref<UICustomInvite> BuildCustomInvite(Node parent);
