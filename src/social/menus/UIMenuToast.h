#pragma once

#include <string_view>
#include <vector>

#include "core/ports/ToastType.h"
#include "social/menus/UIMenuBase.h"

namespace ZORP {

/// One layout of the toast. Only the new fan's has a head and a name.
class UIToastItem : public Component {
public:
    Ref<Label> text;
    Ref<Image> imgHead;
    Ref<Label> txtName;

    void SetText(std::string_view title);
    void SetHead(int headIndex);
    void SetPlayerName(std::string_view name);
};

/// The social layer's notices and questions, one at a time. A new one drops the actions of the one it replaces.
class UIMenuToast : public UIMenuBase {
public:
    Ref<SceneObject> bg;
    /// In the order of `ToastType`.
    std::vector<Ref<UIToastItem>> toastObjs;

    /// `onCancel` also runs when it closes by itself, and `onClosed` after any closing.
    void ShowToast(ToastType type, std::string_view tips, float autoTime, Action onOk, Action onCancel,
                   Action onClosed);
    void SetHead(int headIndex) { Current().SetHead(headIndex); }
    void SetPlayerName(std::string_view name) { Current().SetPlayerName(name); }
    void onClickOK() { Answer(okCall); }
    void onClickClose() { Answer(cancelCall); }

    void Setup() override;
    void Init() override;
    void UIResponse_Close() override;

private:
    UIToastItem& Current() const { return *toastObjs.at(static_cast<size_t>(typeId)); }
    void Answer(const Action& action);
    Routine AutoCloseUI(float autoTime);
    Routine AutoCloseUIType3();
    Routine StartCloseUI();

    Ref<CanvasGroup> canvasGroup;
    std::vector<Vec2> toastObjPos;
    ToastType typeId = ToastType::Tips1;
    Action okCall, cancelCall, closeCall;
    bool isClose = false;
    RoutineHandle stopAutoClose;
};

} // namespace ZORP
