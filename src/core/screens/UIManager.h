#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/screens/BaseUI.h"

class BaseTrigger;

/// The body of the popup "UIToast", the confirm dialog; `UIToast::UIToastCallBack` to its readers.
struct ToastBody {
    std::string Msg;
    Action okCall;
    Action cancelCall;
};

/// The scene's registry of screens. It stands on the UI root, finds every `BaseUI` under it, and opens and closes them
/// by name on two stacks. The stacks record the order of opening; the order of drawing is the tree's.
class UIManager : public Component, public MsgRegister {
public:
    using Stack = std::vector<Ref<BaseUI>>;

    static inline Ref<UIManager> Instance;

    /// Showing or hiding a name that this scene has no screen of logs it, counts it as a fault and does nothing else.
    void ShowUI(UiType uiType, const std::string& uiName, const Payload& body = {}, Action showAction = {},
                Action hideAction = {});
    void HideUI(UiType uiType, const std::string& uiName) {
        if (const auto screen = Close(uiType, uiName)) screen->Hide();
    }
    void ShowUICanvas(UiType uiType, const std::string& uiName, const Payload& body = {}, Action showAction = {},
                      Action hideAction = {});
    void HideUICanvas(UiType uiType, const std::string& uiName) {
        if (const auto screen = Close(uiType, uiName)) screen->HideCanvas();
    }

    /// The confirm dialog. `tips` is already translated.
    void ShowToast(std::string tips, Action okCall = {}, Action cancelCall = {});
    /// Opens the task screen "Mission" at a trigger. A template so that the registry, which stands below the
    /// triggers, needs their class only where it is called.
    template <class Trigger = BaseTrigger>
    void StartMission(Ref<Trigger> missionTrigger) {
        OpenMission(missionTrigger);
    }
    /// Closes the top popup, or else the top screen.
    void OnBack();

    Ref<BaseUI> GetTopUI() const;
    /// Null for `UiType::None`.
    Stack* GetStack(UiType uiType);
    void Push(UiType uiType, Ref<BaseUI> screen) { StackOf(uiType).push_back(std::move(screen)); }
    Ref<BaseUI> Pop(UiType uiType);
    Ref<SceneObject> ReturnGameObj(const std::string& name) const;

    void HandMsg(MsgType msg, const Payload& body) override;

private:
    void Awake() override;
    void OnDestroy() override;

    Stack& StackOf(UiType uiType);
    void OpenMission(const Payload& missionTrigger);
    /// These two keep the stacks, and answer the screen to show or hide.
    Ref<BaseUI> Find(const std::string& uiName) const;
    Ref<BaseUI> Open(UiType uiType, const std::string& uiName);
    Ref<BaseUI> Close(UiType uiType, const std::string& uiName);

    std::map<std::string, Ref<BaseUI>> allUiDict;
    Stack screenStack;
    Stack popupStack;
};
