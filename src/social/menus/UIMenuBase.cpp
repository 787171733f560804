/*
 * Holds what the menus of the layer share: finding the wrapper, closing by whichever way the menu
 * was opened, and the zoom animations. UIManager calls Setup once and then drives the opening and
 * closing; UIResponse_Close leads back to it from a button.
 */
#include "social/menus/UIMenuBase.h"

#include "engine/tween/Tween.h"
#include "social/menus/UIManager.h"

using engine::Tween;

namespace ZORP {

void UIMenuBase::Setup() {
    wrapper = Object().FindChild("Wrapper");
    OnSetup();
}

void UIMenuBase::ZoomInWrapper() {
    if (wrapper) ZoomIn(*wrapper);
}

// Does nothing if the menu is not open, so a second close is harmless. It needs a UIManager in the
// scene.
void UIMenuBase::UIResponse_Close() {
    const auto manager = UIManager::Instance();
    if (manager->IsOverlayMenu(this)) {
        manager->RemoveOverlayMenu(this, true);
    } else if (manager->IsMenu(this)) {
        manager->PopMenu(true);
    }
}

void UIMenuBase::ZoomIn(SceneObject& object) {
    // Ends an unfinished zoom, which would otherwise go on changing the scale.
    Tween::CompleteAll(object);
    object.SetLocalScale(0);
    Tween::Scale(object, 1, kZoomSeconds).Ease(engine::Ease::OutBack).RealTime();
}

// The object is passed by value so that the coroutine keeps its own reference while it waits. It
// ends at scale 0 but still active.
Routine UIMenuBase::ZoomOut(Ref<SceneObject> object) {
    Tween::CompleteAll(*object);
    Tween::Scale(object, 0, kZoomSeconds).Ease(engine::Ease::InBack).RealTime();
    co_await engine::RealSeconds(kZoomSeconds);
}

std::string ToString(UIMenuBase::MenuType type) {
    using enum UIMenuBase::MenuType;
    switch (type) {
        case None: return "None";
        case Toast: return "Toast";
        case Rank: return "Rank";
        case Loading: return "Loading";
        case Chat: return "Chat";
        case Friend: return "Friend";
        case MyPlayerCard: return "MyPlayerCard";
        case PlayerIconSetting: return "PlayerIconSetting";
        case OtherPlayerCard: return "OtherPlayerCard";
        case PlayerInfo: return "PlayerInfo";
    }
    // Reached by a value outside the enum's names: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

} // namespace ZORP
