/*
 * Takes a message with two callbacks, shows it, and runs the callback that belongs to the clicked
 * button before going back.
 */
#include "ui/screens/UIToast.h"

#include "engine/widgets/Label.h"

void UIToast::Show(const Payload& data, Action, Action) {
    BaseUI::Show({}, {}, {});
    const auto message = data.As<UIToastCallBack>();
    text->SetText(message.Msg);
    okCall = message.okCall;
    cancelCall = message.cancelCall;
}

void UIToast::onClickOK() {
    okCall();
    OnBack();
}

void UIToast::onClickClose() {
    cancelCall();
    OnBack();
}
