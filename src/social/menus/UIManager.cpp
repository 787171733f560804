/*
 * Keeps the register of menus and decides which of them are open. Awake fills the register once
 * from the objects below shakeRoot; after that, menus are found by their MenuID. Open menus live
 * in two separate lists, overlays and a stack, and both follow the same cycle: activate and Init
 * on opening, Cleanup and deactivate on closing, with Suspend and Resume for the menu underneath.
 * Toasts and chat are overlays, and PlugIn lets code that knows only Toasts reach them. Shaking
 * and zooming move shakeRoot, and so everything below it.
 */
#include "social/menus/UIManager.h"

#include <algorithm>

#include "core/language/LanguageConfig.h"
#include "core/ports/Toasts.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UiRect.h"
#include "social/chat/UIMenuChat.h"
#include "social/menus/UIMenuToast.h"

using namespace engine;

namespace ZORP {
namespace {

// Matches the life of a Tips2 toast in UIMenuToast, 1 second of hovering and 2 of floating, so the
// timed close falls due as the float ends.
constexpr float kNoticeSeconds = 3;

// A null menu counts as not open, so callers such as CloseChat may pass on a failed lookup.
bool Holds(const std::vector<Ref<UIMenuBase>>& open, const Ref<UIMenuBase>& menu) {
    return menu && std::ranges::find(open, menu) != open.end();
}

} // namespace

// With 5 heads, both -1 and 5 give entry 0. At least one head must be loaded, or `at` throws.
SpritePtr UIManager::Head(int headIndex) const {
    return heads.at(headIndex >= 0 && headIndex < std::ssize(heads) ? headIndex : 0);
}

Ref<UIMenuBase> UIManager::GetMenu(MenuType menuID) const {
    if (const auto found = menus.find(menuID); found != menus.end()) return found->second;
    Log::Error("Menu {} could not be found", ToString(menuID));
    return nullptr;
}

Ref<UIMenuBase> UIManager::GetCurrentMenu() const {
    if (!menuOverlays.empty()) return menuOverlays.back();
    return menuStack.empty() ? nullptr : menuStack.back();
}

// Suspends only the overlay on top; a menu on the stack is not told. For a menu that is already
// open, Init does not run again.
void UIManager::AddOverlayMenu(Ref<UIMenuBase> menu) {
    if (!menu || IsOverlayMenu(menu)) return;
    if (!menuOverlays.empty()) menuOverlays.back()->Suspend();
    menu->Object().SetActive(true);
    menu->Init();
    menuOverlays.push_back(menu);
}

// The menu is taken by value because RemoveAllOverlayMenu passes the list's own last element,
// which the erase below destroys.
void UIManager::RemoveOverlayMenu(Ref<UIMenuBase> menuController, bool resume) {
    if (!IsOverlayMenu(menuController)) return;
    menuController->Cleanup();
    menuController->Object().SetActive(false);
    std::erase(menuOverlays, menuController);
    // Looked up after the erase, so this is the next overlay or, when none is left, the top of the
    // stack.
    if (const auto current = GetCurrentMenu(); current && resume) current->Resume();
}

// With `resume`, each menu uncovered on the way is resumed before it is closed in its turn. A null
// entry has to end the loop, as RemoveOverlayMenu would leave it in the list for ever.
void UIManager::RemoveAllOverlayMenu(bool resume) {
    while (!menuOverlays.empty() && menuOverlays.back()) RemoveOverlayMenu(menuOverlays.back(), resume);
}

bool UIManager::IsOverlayMenu(const Ref<UIMenuBase>& menu) const {
    return Holds(menuOverlays, menu);
}

// `menu` must not be null. The menu below is suspended in either case, but stays visible unless
// `disableCurrentMenu` is set.
void UIManager::PushMenu(Ref<UIMenuBase> menu, bool disableCurrentMenu) {
    if (const auto top = menuStack.empty() ? nullptr : menuStack.back()) {
        top->Suspend();
        if (disableCurrentMenu) top->Object().SetActive(false);
    }
    menu->Object().SetActive(true);
    menu->Init();
    menuStack.push_back(menu);
}

void UIManager::PopMenu(bool resumeLastMenu) {
    if (menuStack.empty()) return Log::Info("No menus in the stack to pop!");
    const Ref<UIMenuBase> top = menuStack.back();
    if (!top) return;
    top->Cleanup();
    top->Object().SetActive(false);
    menuStack.pop_back();

    if (!resumeLastMenu || menuStack.empty()) return;
    // PushMenu may have deactivated this menu; for one that stayed active this changes nothing.
    menuStack.back()->Object().SetActive(true);
    menuStack.back()->Resume();
}

// Passes false so that menus about to be closed are not shown and resumed first.
void UIManager::PopAllMenus() {
    while (!menuStack.empty() && menuStack.back()) PopMenu(false);
}

bool UIManager::IsMenu(const Ref<UIMenuBase>& menu) const {
    return Holds(menuStack, menu);
}

void UIManager::ShowToast(ToastType typeId, std::string tips, float autoTime, Action okCall, Action cancelCall,
                          Action closeCall) {
    const auto toast = GetMenu<UIMenuToast>(MenuType::Toast);
    if (!toast) return;
    // Has to come before the toast is filled: opening runs Init, which would clear the actions
    // just set.
    AddOverlayMenu(toast);
    toast->ShowToast(typeId, tips, autoTime, std::move(okCall), std::move(cancelCall), std::move(closeCall));
}

void UIManager::ShowNotice(std::string_view key) {
    if (const auto layer = Instance()) layer->ShowToast(ToastType::Tips2, LanguageConfig::GetText(key), kNoticeSeconds);
}

void UIManager::PlugIn() {
    Toasts::PlugIn({
        .show =
            [](ToastType typeId, std::string tips, float autoTime, Action okCall, Action cancelCall) {
                const auto layer = Instance();
                if (layer)
                    layer->ShowToast(typeId, std::move(tips), autoTime, std::move(okCall), std::move(cancelCall));
                // Tells the caller whether the scene has this layer. It is looked up at every
                // call, so PlugIn does not need one to exist yet.
                return static_cast<bool>(layer);
            },
        .setExtra =
            [](int headIndex, const std::string& name) {
                if (const auto layer = Instance()) layer->SetToastExtra(headIndex, name);
            },
        .notice = &ShowNotice,
    });
}

// Call it after ShowToast, since it writes to the layout then showing. An empty name is skipped,
// which the invitation needs: it has a head but no name label.
void UIManager::SetToastExtra(int headIndex, const std::string& name) {
    const auto toast = GetMenu<UIMenuToast>(MenuType::Toast);
    if (!toast) return;
    toast->SetHead(headIndex);
    if (!name.empty()) toast->SetPlayerName(name);
}

void UIManager::ShowChat(int chatTypeId) {
    const auto chat = GetMenu<UIMenuChat>(MenuType::Chat);
    if (!chat) return;
    // Set before opening, so that it is in place when Init runs, and applied even if the chat is
    // already open.
    chat->SetChatType(chatTypeId);
    AddOverlayMenu(chat);
}

void UIManager::SetChatMsgPosition(int, float, float, int typeId) {
    if (const auto chat = GetMenu<UIMenuChat>(MenuType::Chat)) chat->SetChatMsgPosition(typeId);
}

// Each call moves the shake on by a frame's real time, so calling it in addition to Update would
// make the shake run faster.
Vec2 UIManager::GetCameraShake() {
    return shake_.Advance(Time::RealDelta());
}

void UIManager::ZoomFrom(float scale, float duration) {
    if (!shakeRoot) return;
    // Finishes a running zoom first, which would otherwise overwrite the new scale. ZoomFrom(1.2,
    // 0.3) then jumps to 1.2 and returns to 1 in 0.3 seconds.
    Tween::CompleteAll(shakeRoot->Object());
    shakeRoot->Object().SetLocalScale(scale);
    ZoomTo(1, duration);
}

void UIManager::ZoomTo(float scale, float duration) {
    if (!shakeRoot) return;
    Tween::CompleteAll(shakeRoot->Object());
    Tween::Scale(shakeRoot->Object(), scale, duration);
}

void UIManager::Awake() {
    // Inactive menus are included because the toast, for one, is built hidden.
    for (const auto& menu : shakeRoot->Object().GetAllInChildren<UIMenuBase>(Search::IncludeInactive)) {
        // The first menu with a given MenuID wins. A later one is neither set up nor deactivated,
        // so every menu needs its own ID before this runs.
        if (!menus.emplace(menu->MenuID, menu).second) continue;
        menu->Setup();
        menu->Object().SetActive(false);
    }
}

void UIManager::Update() {
    if (shake_.IsRunning()) shakeRoot->SetAnchoredPosition(GetCameraShake());
}

void UIManager::ReportWrongClass() {
    Log::Error("Cannot cast menu type!");
}

} // namespace ZORP
