/*
 * Hands each event name on to the Umeng host unchanged.
 */
#include "ads/Reporter.h"

#include "ads/analytics/UmengSDKHost.h"

void Reporter::Event(std::string_view ev) {
    UmengSDKHost::Event(ev);
}
