/*
 * Shows one of several layouts at a time and runs the action that fits how the toast ends.
 * ShowToast resets everything through Init, stores the actions and activates the chosen layout.
 * From there a button leads to Answer, or a timer to one of the AutoClose routines, and each path
 * ends in UIResponse_Close. Waits and animations use real time.
 */
#include "social/menus/UIMenuToast.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "social/menus/UIManager.h"

using namespace engine;

namespace ZORP {
namespace {

constexpr float kFadeInSeconds = 0.15f;
constexpr float kHoverSeconds = 1;
constexpr float kFloatSeconds = 2;
constexpr float kFloatHeight = 150;

} // namespace

void UIToastItem::SetText(std::string_view title) {
    text->SetText(title);
}

void UIToastItem::SetHead(int headIndex) {
    imgHead->SetSprite(UIManager::Instance()->Head(headIndex));
}

void UIToastItem::SetPlayerName(std::string_view name) {
    txtName->SetText(name);
}

void UIMenuToast::OnSetup() {
    canvasGroup = Object().Get<CanvasGroup>();
    for (const auto& layout : toastObjs) toastObjPos.push_back(layout->Object().Get<UiRect>()->AnchoredPosition());
}

void UIMenuToast::Init() {
    // A fade-out still running from an earlier notice must end before the alpha is set, or it
    // would go on hiding the new toast.
    Tween::CompleteAll(canvasGroup);
    canvasGroup->SetAlpha(0);
    Tween::Fade(canvasGroup, 1, kFadeInSeconds).RealTime();

    okCall = cancelCall = closeCall = nullptr;
    stopAutoClose = {};
    isClose = false;
    bg->SetActive(false);
    StopRoutines();
}

void UIMenuToast::ShowToast(ToastType type, std::string_view tips, float autoTime, Action onOk, Action onCancel,
                            Action onClosed) {
    // UIManager skips Init for a toast that is already open, so it runs here to drop the old
    // actions and timers.
    Init();
    typeId = type;
    okCall = std::move(onOk);
    cancelCall = std::move(onCancel);
    closeCall = std::move(onClosed);

    SceneObject& shown = Current().Object();
    for (const auto& layout : toastObjs) layout->Object().SetActive(&layout->Object() == &shown);
    ZoomIn(shown);
    // Must follow ZoomIn, which completes a float still under way and so leaves the layout 150 too
    // high.
    shown.Get<UiRect>()->SetAnchoredPosition(toastObjPos.at(static_cast<size_t>(typeId)));
    Current().SetText(tips);

    bg->SetActive(typeId == ToastType::Tips3 || typeId == ToastType::TipsAd);
    // Zero or less, such as the -1 of ShowQuestion, sets no timer.
    if (autoTime > 0) stopAutoClose = StartRoutine(AutoCloseUI(autoTime));
    if (typeId == ToastType::Tips2) StartRoutine(AutoCloseUIType3());
}

void UIMenuToast::UIResponse_Close() {
    // Closes before calling, so that a toast shown by closeCall opens afresh instead of being
    // closed here.
    UIMenuBase::UIResponse_Close();
    closeCall();
}

void UIMenuToast::Answer(const Action& action) {
    // Ignores further clicks while the toast shrinks. A toast shown by the action resets isClose
    // through Init, which is what the test below detects.
    if (std::exchange(isClose, true)) return;
    action();
    if (!isClose) return; // The action has shown another toast, which is to stay.
    // Without this, OK at 4.9 seconds of a 5 second toast would still run cancelCall at 5, before
    // the 0.25 second shrink is over.
    stopAutoClose.Stop();
    StartRoutine(StartCloseUI());
}

Routine UIMenuToast::AutoCloseUI(float autoTime) {
    co_await RealSeconds(autoTime);
    // Emptied before it runs, because a Tips2 notice has two routines that may both get this far.
    std::exchange(cancelCall, nullptr)();
    co_await StartCloseUI();
}

Routine UIMenuToast::AutoCloseUIType3() {
    co_await RealSeconds(kHoverSeconds);
    SceneObject& shown = Current().Object();
    Tween::Fade(canvasGroup, 0, kFloatSeconds).Ease(Ease::InQuad).RealTime();
    Tween::MoveLocalY(shown, shown.LocalPosition().y + kFloatHeight, kFloatSeconds).Ease(Ease::InQuad).RealTime();
    co_await RealSeconds(kFloatSeconds);
    std::exchange(cancelCall, nullptr)();
    // Closes at once, without the shrinking of StartCloseUI, as the notice has already faded out.
    UIResponse_Close();
}

Routine UIMenuToast::StartCloseUI() {
    Tween::CompleteAll(Current().Object());
    Tween::Scale(Current().Object(), 0, kZoomSeconds).Ease(Ease::InBack).RealTime();
    co_await RealSeconds(kZoomSeconds);
    UIResponse_Close();
}

} // namespace ZORP
