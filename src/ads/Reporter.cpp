#include "ads/Reporter.h"

void Reporter::Event(std::string_view /*ev*/) {
    // PENDING(ads): call UmengSDKHost::Event(ev) here.
}
