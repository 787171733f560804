#pragma once

#include "ads/ADMgr.h"
#include "ads/ADMgrListener.h"
#include "ads/analytics/UmengSDKHost.h"
#include "app/config/ConfigDyncmicClient.h"
#include "core/language/LanguageConfig.h"
#include "platform/adverts/AdvertStandIn.h"
#include "support/Adverts.h"
#include "support/AppTest.h"

/// The ad manager and the networks behind the bridge, with nothing configured yet.
class AdsTest : public AppTest {
protected:
    AdsTest() {
        Spawn<AdvertStandIn>(static_cast<Translator>(&LanguageConfig::GetText));
        Spawn<UmengSDKHost>();
        Spawn<ADMgrListener>();
        Step();
    }

    /// Registers these adapter classes and loads an advert into each.
    void Configure(const std::vector<std::string>& classes) {
        std::string sections;
        for (const auto& name : classes) sections += fmt::format(R"("{}": {{"SetPOSID": "a"}},)", name);
        manager->InitSDK("{" + sections + R"("version": 20})");
        Reload();
    }

    void Reload() {
        manager->LoadADMultiply();
        Step();
    }

    Ref<ADMgr> manager = Spawn<ADMgr>();
    ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    Driver driver{[this] { Step(); }};
};
