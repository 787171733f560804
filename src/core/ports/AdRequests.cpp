#include "core/ports/AdRequests.h"

bool AdRequests::ShowAD(int type, Action successCall, Action failCall, Action showCall, Action closeCall,
                        Action skipCall) {
    if (!facade_.show) return false;
    return facade_.show(type, std::move(successCall), std::move(failCall), std::move(showCall), std::move(closeCall),
                        std::move(skipCall));
}

bool AdRequests::ShowBanner() {
    return facade_.showBanner && facade_.showBanner();
}

void AdRequests::SceneSwitched() {
    if (facade_.sceneSwitched) facade_.sceneSwitched();
}
