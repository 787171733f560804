#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ports/ToastType.h"
#include "core/singletons/SceneSingleton.h"
#include "engine/resources/Sprite.h"
#include "social/menus/LayerShake.h"
#include "social/menus/UIMenuBase.h"

namespace ZORP {

/// The lobby's social layer. It registers the menus under `shakeRoot` and opens them as overlays, several at once, or
/// on a stack. Other scenes have none, so test `Instance()` wherever the caller may run in a match.
class UIManager : public Singleton<UIManager> {
public:
    using MenuType = UIMenuBase::MenuType;

    Ref<UiRect> shakeRoot;
    std::vector<engine::SpritePtr> heads;

    /// The first picture for an index that this client does not know.
    engine::SpritePtr Head(int headIndex) const;

    // Both log an error and answer none when there is no such menu.
    Ref<UIMenuBase> GetMenu(MenuType menuID) const;
    template <class T>
    Ref<T> GetMenu(MenuType menuID) const {
        const Ref<UIMenuBase> menu = GetMenu(menuID);
        if (menu && !menu.As<T>()) ReportWrongClass();
        return menu.As<T>();
    }
    /// The last overlay, or else the top of the stack.
    Ref<UIMenuBase> GetCurrentMenu() const;

    /// An open overlay is left as it is.
    void AddOverlayMenu(Ref<UIMenuBase> menu);
    void RemoveOverlayMenu(Ref<UIMenuBase> menuController, bool resume);
    void RemoveAllOverlayMenu(bool resume);
    bool IsOverlayMenu(const Ref<UIMenuBase>& menu) const;

    void PushMenu(Ref<UIMenuBase> menu, bool disableCurrentMenu);
    void PopMenu(bool resumeLastMenu);
    void PopAllMenus();
    bool IsMenu(const Ref<UIMenuBase>& menu) const;
    int GetNumMenusInStack() const { return static_cast<int>(menuStack.size()); }

    /// `tips` is already translated. An `autoTime` above 0 closes it after that long, as its close button would.
    void ShowToast(ToastType typeId, std::string tips, float autoTime, Action okCall = {}, Action cancelCall = {},
                   Action closeCall = {});
    /// Translates `key` and floats it as a short notice, if the scene has this layer.
    static void ShowNotice(std::string_view key);
    /// Takes the toasts of the game's lower folders, which raise them through `Toasts`.
    static void PlugIn();
    /// Stays until it is answered. `tips` is already translated.
    void ShowQuestion(std::string tips, Action okCall) {
        ShowToast(ToastType::Tips3, std::move(tips), -1, std::move(okCall));
    }
    void SetToastExtra(int headIndex, const std::string& name);

    void ShowChat(int chatTypeId);
    void SetChatMsgPosition(int offsetType, float posX, float posY, int typeId);
    void CloseChat() { RemoveOverlayMenu(GetMenu(MenuType::Chat), true); }

    /// `frequency` is the number of swings a second.
    void CameraShake(Vec2 magnitude, float frequency, float duration) { shake_.Start(magnitude, frequency, duration); }
    /// Advances the shake by a frame.
    Vec2 GetCameraShake();
    void ZoomFrom(float scale, float duration);
    void ZoomTo(float scale, float duration);

private:
    void Awake() override;
    void Update() override;
    static void ReportWrongClass();

    std::map<MenuType, Ref<UIMenuBase>> menus;
    std::vector<Ref<UIMenuBase>> menuStack;
    std::vector<Ref<UIMenuBase>> menuOverlays;
    LayerShake shake_;
};

} // namespace ZORP
