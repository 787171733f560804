/*
 * Opens and closes screens by object name, using the registry that `Awake` fills. `Open` pushes a
 * screen before it is shown and `Close` removes it before it is hidden, so the callbacks run with
 * the stacks already up to date. Popups rank above screens whenever the top is asked for.
 */
#include "core/screens/UIManager.h"

#include "engine/scene/ErrorBoundary.h"

void UIManager::ShowUI(UiType uiType, const std::string& uiName, const Payload& body, Action showAction,
                       Action hideAction) {
    if (const auto screen = Open(uiType, uiName)) screen->Show(body, std::move(showAction), std::move(hideAction));
}

void UIManager::ShowUICanvas(UiType uiType, const std::string& uiName, const Payload& body, Action showAction,
                             Action hideAction) {
    if (const auto screen = Open(uiType, uiName))
        screen->ShowCanvas(body, std::move(showAction), std::move(hideAction));
}

void UIManager::ShowToast(std::string tips, Action okCall, Action cancelCall) {
    ShowUI(UiType::Popup, "UIToast", ToastBody{std::move(tips), std::move(okCall), std::move(cancelCall)});
}

void UIManager::OpenMission(const Payload& missionTrigger) {
    ShowUI(UiType::Screen, "Mission", missionTrigger);
}

void UIManager::OnBack() {
    // The screen decides what back means; `BaseUI` returns to `HideUI` with its own `uiType` and
    // name.
    if (const auto top = GetTopUI()) top->OnBack();
}

Ref<BaseUI> UIManager::GetTopUI() const {
    if (!popupStack.empty()) return popupStack.back();
    return screenStack.empty() ? nullptr : screenStack.back();
}

UIManager::Stack* UIManager::GetStack(UiType uiType) {
    // `StackOf` throws for `None`, so that case is answered first.
    return uiType == UiType::None ? nullptr : &StackOf(uiType);
}

Ref<BaseUI> UIManager::Pop(UiType uiType) {
    Stack& stack = StackOf(uiType);
    if (stack.empty()) throw std::out_of_range("No screen is open on that stack");
    const Ref<BaseUI> top = stack.back();
    stack.pop_back();
    return top;
}

// Unlike `Find`, an unknown name gives null without a report.
Ref<SceneObject> UIManager::ReturnGameObj(const std::string& name) const {
    const auto found = allUiDict.find(name);
    return found != allUiDict.end() && found->second ? &found->second->Object() : nullptr;
}

void UIManager::HandMsg(MsgType msg, const Payload& body) {
    if (msg == MsgType::OnBack) OnBack();
    // The bus let only a trigger through as the body.
    if (msg == MsgType::StartMission && !body.IsEmpty()) OpenMission(body);
}

void UIManager::Awake() {
    MsgFacade::Register(this);
    Instance = this;
    // Hidden screens are inactive and would otherwise be missed. Of two screens with the same
    // name, the later one found replaces the earlier.
    for (const auto& screen : Object().GetAllInChildren<BaseUI>(engine::Search::IncludeInactive)) {
        allUiDict[screen->Object().Name()] = screen;
    }
}

void UIManager::OnDestroy() {
    MsgFacade::DeRegister(this);
}

UIManager::Stack& UIManager::StackOf(UiType uiType) {
    if (uiType == UiType::None) throw std::invalid_argument("UiType::None has no stack");
    return uiType == UiType::Popup ? popupStack : screenStack;
}

Ref<BaseUI> UIManager::Find(const std::string& uiName) const {
    const auto found = allUiDict.find(uiName);
    if (found != allUiDict.end()) return found->second;
    engine::ErrorBoundary::Report("UIManager", "This scene has no screen named " + uiName);
    return nullptr;
}

Ref<BaseUI> UIManager::Open(UiType uiType, const std::string& uiName) {
    const Ref<BaseUI> screen = Find(uiName);
    // Nothing checks for an earlier entry, so a screen opened twice stands on the stack twice.
    if (screen) Push(uiType, screen);
    return screen;
}

// `uiType` must be the stack that the screen was opened on, because `Pop` removes the last entry
// of that stack without comparing it.
Ref<BaseUI> UIManager::Close(UiType uiType, const std::string& uiName) {
    Stack& stack = StackOf(uiType);
    const Ref<BaseUI> screen = Find(uiName);
    if (!screen) return nullptr;
    if (screen == GetTopUI()) return Pop(uiType);
    // Reached for a screen below the top, or under an open popup: closing A in [A, B] leaves [B].
    // Only the oldest entry goes, and a screen that is on no stack is still returned to be hidden.
    if (const auto entry = std::ranges::find(stack, screen); entry != stack.end()) stack.erase(entry);
    return screen;
}
