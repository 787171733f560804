/*
 * Forwards advert requests to the plugged-in operations, testing each pointer first. Without its
 * operation a request returns false, and the scene notice does nothing.
 */
#include "core/ports/AdRequests.h"

bool AdRequests::ShowAD(int type, Action successCall, Action failCall, Action showCall, Action closeCall,
                        Action skipCall) {
    if (!Plugged().show) return false;
    return Plugged().show(type, std::move(successCall), std::move(failCall), std::move(showCall), std::move(closeCall),
                          std::move(skipCall));
}

bool AdRequests::ShowBanner() {
    return Plugged().showBanner && Plugged().showBanner();
}

void AdRequests::SceneSwitched() {
    if (Plugged().sceneSwitched) Plugged().sceneSwitched();
}
