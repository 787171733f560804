/*
 * Forwards toast calls to the plugged-in operations, each tested separately.
 */
#include "core/ports/Toasts.h"

// False also when the operation itself answers false; the arguments are moved only if it exists.
bool Toasts::Show(ToastType typeId, std::string tips, float autoTime, Action okCall, Action cancelCall) {
    return Plugged().show &&
           Plugged().show(typeId, std::move(tips), autoTime, std::move(okCall), std::move(cancelCall));
}

void Toasts::SetExtra(int headIndex, const std::string& name) {
    if (Plugged().setExtra) Plugged().setExtra(headIndex, name);
}

void Toasts::ShowNotice(std::string_view key) {
    if (Plugged().notice) Plugged().notice(key);
}
