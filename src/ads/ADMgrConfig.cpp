/*
 * Turns the JSON configuration into registered adapters: a section's name picks the class, its
 * fields go through Set, and only then does InitSDK run and the adapter enter the map and
 * mAllADType. Sections are taken in document order, which becomes the order in which adverts are
 * tried. InitSDKByType and ParseConfig fill the map and the list separately, without a document.
 */
#include <nlohmann/json.hpp>

#include "ads/ADMgr.h"
#include "ads/adapters/AdapterClasses.h"
#include "app/config/JsonFields.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "social/voice/GMESDKHost.h"
#include "social/voice/VoiceChatMgr.h"

using namespace engine;

namespace {

/// Besides the adapters, the only classes that the downloaded document can make.
const std::map<std::string, void (*)(SceneObject&)> kHostClasses = {
    {"GMESDKHost", [](SceneObject& object) { object.Add<GMESDKHost>(); }},
    {"VoiceChatMgr", [](SceneObject& object) { object.Add<VoiceChatMgr>(); }},
};

bool CanInitByType(EADSDKType type) {
    const auto has = [type](const AdapterClass& adapter) { return adapter.type == type; };
    return type <= EADSDKType::GDTBanner && type != EADSDKType::CSJNewInterstitial &&
           std::ranges::any_of(AdapterClasses(), has);
}

} // namespace

void ADMgr::InitSDK(const std::string& jsonConfig) {
    // An empty text or an exception leaves the flag false, so the next call begins again with the
    // first section. Until it is true, ADLoad and ADShowBase do nothing.
    if (!mHasInitSDK) mHasInitSDK = InitSDKByJsonConfig(jsonConfig);
}

bool ADMgr::InitSDKByJsonConfig(const std::string& jsonConfig) {
    if (jsonConfig.empty()) return false;
    // The parser's own message would quote the text, which holds keys.
    const auto document = nlohmann::ordered_json::parse(jsonConfig, nullptr, /*allow_exceptions=*/false);
    // Malformed text ends up here too, since a parse without exceptions returns a discarded value,
    // which is not an object.
    if (!document.is_object()) throw std::invalid_argument("the configuration is not a JSON object");

    for (const auto& section : document.items()) {
        const auto adapter = CreateADMgrGameobjectByType(section.key());
        if (!adapter) continue;
        if (!section.value().is_object()) throw std::invalid_argument(section.key() + " is not an object");
        for (const auto& setter : section.value().items()) {
            adapter->Set(setter.key(), SetterText(setter.value(), section.key(), setter.key()));
        }
        adapter->InitSDK();
        mAdMgrDic[adapter->SDKType()] = {adapter};
        mAllADType.push_back(adapter->SDKType());
    }
    return true;
}

Ref<CADManagerBase> ADMgr::CreateADMgrGameobjectByType(const std::string& className) {
    const auto adapter = std::ranges::find(AdapterClasses(), className, &AdapterClass::name);
    // The facade and the network's messages both go to the singleton, so that is the one to configure.
    if (adapter != AdapterClasses().end()) return adapter->instance();
    if (kHostClasses.contains(className)) kHostClasses.at(className)(*SceneObject::Create(className));
    return nullptr;
}

void ADMgr::InitSDKByType(EADSDKType sdkType) {
    if (!CanInitByType(sdkType)) return Log::Info("other ad sdk");
    const auto adapter = AdapterClassOf(sdkType).instance();
    adapter->InitSDK();
    // Neither mAllADType nor mHasInitSDK changes here, so LoadAD reaches the type, but
    // ShowFirstCached passes it by unless the list names it as well.
    mAdMgrDic[sdkType] = {adapter};
}

bool ADMgr::ParseConfig(const std::string& config) {
    if (config.empty()) return false;
    for (const auto& part : Split(config, ",")) mAllADType.push_back(static_cast<EADSDKType>(Parse<int>(part)));
    return true;
}
