#pragma once

#include <string>

#include "core/screens/UIManager.h"

/// The confirm dialog behind `UIManager::ShowToast`. A new message replaces the one that is showing.
class UIToast : public BaseUI {
public:
    using UIToastCallBack = ToastBody;

    Ref<Label> text;

    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void onClickOK();
    void onClickClose();

private:
    Action okCall;
    Action cancelCall;
};

Ref<UIToast> BuildToast(Node parent);
