#include "net/session/Init.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/Http.h"
#include "engine/scene/FirstValues.h"
#include "net/session/GlobalDefine.h"

using namespace engine;

std::optional<ClientStaticConfig> ClientStaticConfig::Instance;

namespace {

const engine::FirstValues firsts{engine::Lifetime::Runtime, ClientStaticConfig::Instance};

} // namespace

namespace Model {

void Init::Start() {
    Object().KeepAcrossScenes();
    StartRoutine(Download());
}

Routine Init::Download() {
    constexpr float kSettleSeconds = 1;

    const HttpResponse response = co_await Http::Get(GlobalDefine::GetClientStaticConfigUrl());
    if (!response.Ok()) co_return Log::Error("[Init] no static configuration: {}", response.error);
    try {
        ClientStaticConfig::Instance = {nlohmann::json::parse(response.body).value("GameServerAdress", "")};
    } catch (const nlohmann::json::exception& error) {
        co_return Log::Error("[Init] bad static configuration: {}", error.what());
    }

    co_await RealSeconds(kSettleSeconds);
    m_init = true;
}

} // namespace Model
