#pragma once

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"

/// The stack that a screen goes on.
enum class UiType { None, Screen, Popup };

/// A screen or popup that `UIManager` opens by the name of its object. While shown it hears the bus, and by default
/// it closes when a meeting starts.
class BaseUI : public Component, public MsgRegister {
public:
    bool isActive = false;
    /// The stack that its openers use, and that it closes from.
    UiType uiType = UiType::Screen;
    /// Runs once, when the screen next hides.
    Action hideAction;
    Ref<Canvas> canvas;

    void HandMsg(MsgType msg, const Payload& body) override { mHandMsg(msg, body); }

    virtual void OnBack();
    virtual void Show(const Payload& data, Action showAction, Action hideAction);
    virtual void Hide();

    // The same, for a screen that stays active and only switches its canvas.
    virtual void OnBackCanvas();
    virtual void ShowCanvas(const Payload& data, Action showAction, Action hideAction);
    virtual void HideCanvas();

protected:
    virtual void mHandMsg(MsgType msg, const Payload& body);
    virtual void HandleDiscussStart() { OnBack(); }
    /// Releases what the screen holds, when its scene goes.
    virtual void mDestroy() {}

    void OnDestroy() override;

private:
    void BeginShowing(const Action& showAction, Action onHide);
    void FinishHiding();
};

class BasePopUp : public BaseUI {
public:
    BasePopUp() { uiType = UiType::Popup; }
};
