#include "ads/AdMgrHelper.h"

// PENDING(ads): the network walk.
bool AdMgrHelper::ShowAD(int, Action, Action, Action, Action, Action) {
    return false;
}

bool AdMgrHelper::ShowBanner() {
    return false;
}
