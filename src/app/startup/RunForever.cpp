/*
 * Downloads the remote configuration and feeds it to the rest of the game from one object that
 * survives scene changes. `CheckWeaponConfig` starts the download routine, which passes the body
 * to `Apply`; that fills `ConfigDyncmicClient::ins`, then serves the readers, then `XGlobal`. An
 * exception that escapes `Apply` is logged and sets `NetError`, while one from a reader ends in
 * `InitService`.
 */
#include "app/startup/RunForever.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/DevConfig.h"
#include "app/global/XGlobal.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"
#include "net/session/GlobalDefine.h"

using namespace engine;

namespace {

constexpr float kPreloadDelay = 0.1f;

/// A service that fails to start must not stop the others, or the game.
template <class Init>
void InitService(std::string_view name, Init init) {
    try {
        Log::Info("{} init ", name);
        init();
    } catch (const std::exception& error) {
        Log::Error("{} init Err:{}", name, error.what());
    }
}

} // namespace

void RunForever::Awake() {
    // A second keeper removes itself before it touches `ins` or loads the word list again.
    if (ins) return Object().DestroyNow();
    ins = this;
    Object().KeepAcrossScenes();
    if (loadWordList) loadWordList();
}

void RunForever::CheckWeaponConfig() {
    if (ins) ins->StartRoutine(ins->CheckWeapon());
}

Routine RunForever::CheckWeapon() {
    const HttpResponse response = co_await Http::Get(GlobalDefine::GetClientDynamicConfigUrl());
    try {
        if (!response.Ok()) throw std::runtime_error(response.error);
        Apply(response.body);
    } catch (const std::exception& error) {
        Log::Error("The remote configuration failed: {}", error.what());
        NetError = true;
    }
    Log::Info("SyncWeaponConfig");
}

void RunForever::Apply(const std::string& document) {
    ConfigDyncmicClient::ins = ConfigDyncmicClient::Parse(document);
    ConfigDyncmicClient::ins.LoadOK = true;
    // A document of version 12 on a client of version 11 sets the flag, yet the services are still
    // served.
    if (ConfigDyncmicClient::ins.version > DevConfig::Version) VersionOut = true;
    InitServices(document);
    if (XGlobal::Instance) XGlobal::Instance->ParseData(document);
}

void RunForever::InitServices(const std::string& document) {
    for (const Reader& reader : readers) {
        if (!reader.present()) continue;
        InitService(reader.name, [&] {
            reader.read(document);
            // Reached only when `read` did not throw, so a failed service is never preloaded.
            if (reader.preload) StartRoutine(AsyncLoadAD(reader.preload));
        });
    }
}

Routine RunForever::AsyncLoadAD(void (*preload)()) {
    co_await Seconds(kPreloadDelay);
    preload();
}
