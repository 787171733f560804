#pragma once

#include "core/kit/Node.h"
#include "social/menus/UIMenuBase.h"

/// The manager and `MenuUI`. Menus go under the result, in drawing order.
Node BuildMenuLayer(Node parent);
/// The layer's last menu.
void BuildMenuToast(Node layer);

/// A hidden menu `T` that covers the lobby, with the dialog "Wrapper" and a "Close" button on that.
template <class T>
Widget<T> BuildMenu(Node layer, std::string name, ZORP::UIMenuBase::MenuType id, const DialogLook& look,
                    void (T::*onClose)() = &T::UIResponse_Close) {
    const Node screen = layer.Screen(std::move(name));
    const Ref<T> menu = screen.Add<T>();
    menu->MenuID = id;
    const Node dialog = screen.Dialog(look);
    dialog.Object().SetName("Wrapper");
    dialog.CloseButton().OnClick(menu, onClose);
    menu->wrapper = dialog;
    return Widget<T>(menu);
}
