#include "app/startup/RunForever.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/DevConfig.h"
#include "app/global/XGlobal.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"
#include "net/session/GlobalDefine.h"
#include "social/filter/SensitiveCfg.h"

using namespace engine;

namespace {

constexpr float kPreloadDelay = 0.1f;
constexpr int kUserNumberLimit = 10'000'000;
// PENDING(ads): write these as EADSDKType names.
constexpr int kPreloadedAds[] = {402, 401, 403, 404, 405, 702, 703, 701, 802, 804, 801, 803, 901, 902, 903, 904, 702};

/// A service that fails to start must not stop the others, or the game.
template <class Init>
void InitService(std::string_view name, Init init) {
    try {
        Log::Info("{} init ", name);
        init();
    } catch (const std::exception& error) {
        Log::Info("{} init Err:{}", name, error.what());
    }
}

} // namespace

void RunForever::Awake() {
    if (ins) return Object().DestroyNow();
    ins = this;
    Object().KeepAcrossScenes();
    SensitiveCfg::Init();
}

void RunForever::CheckWeaponConfig() {
    if (ins) ins->StartRoutine(ins->CheckWeapon());
}

Routine RunForever::CheckWeapon() {
    const HttpResponse response = co_await Http::Get(GlobalDefine::GetClientDynamicConfigUrl());
    try {
        if (!response.Ok()) throw std::runtime_error(response.error);
        Apply(response.body);
        NetError = false;
    } catch (const std::exception& error) {
        Log::Error("The remote configuration failed: {}", error.what());
        NetError = true;
    }
    Log::Info("SyncWeaponConfig");
}

void RunForever::Apply(const std::string& document) {
    ConfigDyncmicClient::ins = ConfigDyncmicClient::Parse(document);
    ConfigDyncmicClient::ins.LoadOK = true;
    if (ConfigDyncmicClient::ins.version > DevConfig::Version) VersionOut = true;
    InitServices(document);
    if (XGlobal::Instance) XGlobal::Instance->ParseData(document);
}

void RunForever::InitServices([[maybe_unused]] const std::string& document) {
    // PENDING(ads): only if the ADMgr instance exists, and call its InitSDK(document) before the preload starts.
    InitService("AD", [&] { StartRoutine(AsyncLoadAD()); });

    // PENDING(voice): if (GMESDKHost::ins) InitService("chat", [&] { GMESDKHost::ins->InitSDK(document); });
    // PENDING(voice): the same for VoiceChatMgr::ins, as "voice chat".
}

Routine RunForever::AsyncLoadAD() {
    co_await Seconds(kPreloadDelay);
    for ([[maybe_unused]] const auto type : kPreloadedAds) {
        [[maybe_unused]] const std::string user = std::to_string(Random().Range(1, kUserNumberLimit));
        // PENDING(ads): ADMgr::LoadAD(type, user, false) here; return before the loop when there is no ADMgr.
    }
}
