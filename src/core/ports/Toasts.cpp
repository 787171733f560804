#include "core/ports/Toasts.h"

bool Toasts::Show(ToastType typeId, std::string tips, float autoTime, Action okCall, Action cancelCall) {
    return facade_.show && facade_.show(typeId, std::move(tips), autoTime, std::move(okCall), std::move(cancelCall));
}

void Toasts::SetExtra(int headIndex, const std::string& name) {
    if (facade_.setExtra) facade_.setExtra(headIndex, name);
}

void Toasts::ShowNotice(std::string_view key) {
    if (facade_.notice) facade_.notice(key);
}
