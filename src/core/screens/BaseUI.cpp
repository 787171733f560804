/*
 * Shows and hides one screen, either by its whole object or by its canvas alone, and keeps it on
 * the message bus while it is shown. Closing starts at `UIManager`, which takes the screen off its
 * stack and then calls `Hide` or `HideCanvas`.
 */
#include "core/screens/BaseUI.h"

#include "core/screens/UIManager.h"
#include "engine/widgets/Canvas.h"

void BaseUI::OnBack() {
    UIManager::Instance->HideUI(uiType, Object().Name());
}

void BaseUI::Show(const Payload&, Action showAction, Action onHide) {
    BeginShowing(showAction, std::move(onHide));
    Object().SetActive(true);
    MsgFacade::Register(this);
}

void BaseUI::Hide() {
    isActive = false;
    Object().SetActive(false);
    FinishHiding();
}

void BaseUI::OnBackCanvas() {
    UIManager::Instance->HideUICanvas(uiType, Object().Name());
}

void BaseUI::ShowCanvas(const Payload&, Action showAction, Action onHide) {
    BeginShowing(showAction, std::move(onHide));
    if (!canvas) canvas = Object().Get<Canvas>();
    canvas->SetEnabled(true);
    MsgFacade::Register(this);
}

void BaseUI::HideCanvas() {
    isActive = false;
    // Null until the first `ShowCanvas` looks it up, unless something else has set it.
    if (canvas) canvas->SetEnabled(false);
    FinishHiding();
}

void BaseUI::mHandMsg(MsgType msg, const Payload&) {
    if (msg == MsgType::OnDiscussStart) HandleDiscussStart();
}

void BaseUI::OnDestroy() {
    mDestroy();
    MsgFacade::DeRegister(this);
}

void BaseUI::BeginShowing(const Action& showAction, Action onHide) {
    hideAction = std::move(onHide);
    isActive = true;
    showAction();
}

void BaseUI::FinishHiding() {
    // Emptied before it runs, so an action that opens this screen again can store a new
    // `hideAction` without losing it.
    std::exchange(hideAction, nullptr)();
    if (!isActive) MsgFacade::DeRegister(this); // Unless the action has opened it again.
}
