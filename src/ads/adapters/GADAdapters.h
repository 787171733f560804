#pragma once

#include "ads/adapters/CADManager.h"

// GAD has no bridge, so its adapters never put anything on screen.

class GADReward final : public CADManager<GADReward, EADSDKType::GADReward> {};
class GADInterstitial final : public CADManager<GADInterstitial, EADSDKType::GADInterstitial> {};

/// Claims to be ready from its first load on, and to have shown.
class GADBanner final : public CADManager<GADBanner, EADSDKType::GADBanner> {
public:
    void ADLoad(const std::string& /*userId*/) override { hasCachedFinished = true; }
    bool HasCached() override { return hasCachedFinished; }
    bool ADShow() override { return true; }

private:
    bool hasCachedFinished = false;
};
