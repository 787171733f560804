#pragma once

#include <cstdint>
#include <string>

#include "core/Prelude.h"

namespace ZORP {

/// A menu of the lobby's social layer, which `ZORP::UIManager` registers under its `MenuID`.
class UIMenuBase : public Component {
public:
    enum class MenuType : int32_t {
        None = 0,
        Toast = 2,
        Rank = 5,
        Loading = 8,
        Chat = 9,
        Friend = 10,
        MyPlayerCard = 11,
        PlayerIconSetting = 12,
        OtherPlayerCard = 13,
        PlayerInfo = 16,
    };

    /// The length of the layer's opening and closing animations.
    static constexpr float kZoomSeconds = 0.25f;

    MenuType MenuID = MenuType::None;
    /// The child named "Wrapper", if there is one.
    Ref<SceneObject> wrapper;

    /// Once, when the layer starts; the menu may not have woken yet. Finds `wrapper`, then lets `OnSetup` find the
    /// rest.
    void Setup();
    /// At every opening.
    virtual void Init() {}
    virtual void ZoomInWrapper();
    /// When another menu opens above it, and when that one closes.
    virtual void Suspend() {}
    virtual void Resume() {}
    /// At every closing.
    virtual void Cleanup() {}
    /// Closes this overlay; for a menu on the stack, closes the stack's top.
    virtual void UIResponse_Close();

    static void ZoomIn(SceneObject& object);
    /// Ends when the object has shrunk away.
    static Routine ZoomOut(Ref<SceneObject> object);

protected:
    virtual void OnSetup() {}
};

/// The number, for a value without a name.
std::string ToString(UIMenuBase::MenuType type);

} // namespace ZORP
