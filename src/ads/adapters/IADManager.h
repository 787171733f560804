#pragma once

#include <string>

#include "ads/EADSDKType.h"

/// One kind of advert of one network, as the ad manager drives it. Results arrive later, as the manager's events.
class IADManager {
public:
    virtual ~IADManager() = default;

    virtual void SetAPPKEY(const std::string& key) = 0;
    /// The placement ids, separated by commas.
    virtual void SetPOSID(const std::string& key) = 0;
    virtual EADStyle ADStyle() const = 0;
    virtual EADSDKType SDKType() const = 0;

    virtual void InitSDK() = 0;
    virtual void ADLoad(const std::string& userId) = 0;
    /// True when the advert has started to show.
    virtual bool ADShow() = 0;
    /// Removes a banner.
    virtual void ADClose() = 0;
    virtual bool HasCached() = 0;
    /// Moves to the next placement id. False when that wraps round to the first.
    virtual bool SwitchPos() = 0;
};
