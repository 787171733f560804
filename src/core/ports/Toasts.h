#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/ports/Port.h"
#include "core/ports/ToastType.h"

/// What `Toasts` forwards to, once plugged in.
struct ToastsOperations {
    bool (*show)(ToastType typeId, std::string tips, float autoTime, Action okCall, Action cancelCall);
    void (*setExtra)(int headIndex, const std::string& name);
    void (*notice)(std::string_view key);
};

/// The social layer's toasts as the player's record and the gate connection raise them, without knowing the menus,
/// which plug themselves in when the game is put together. A scene without the menus shows none.
class Toasts : public Port<ToastsOperations> {
public:
    /// False when the scene has no menus. `tips` is already translated.
    static bool Show(ToastType typeId, std::string tips, float autoTime, Action okCall = {}, Action cancelCall = {});
    /// The head and the name on the toast just shown.
    static void SetExtra(int headIndex, const std::string& name);
    /// Translates `key` and floats it as a short notice, if the scene has the menus.
    static void ShowNotice(std::string_view key);
};
