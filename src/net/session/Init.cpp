/*
 * Fetches the static configuration once, stores the realm's address in
 * `ClientStaticConfig::Instance` and then raises `m_init`. The address has to be there first,
 * because `LoginHelper` fails a login without it.
 */
#include "net/session/Init.h"

#include <nlohmann/json.hpp>

#include "app/startup/RunForever.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"
#include "net/session/GlobalDefine.h"

using namespace engine;

std::optional<ClientStaticConfig> ClientStaticConfig::Instance;

namespace Model {

void Init::Start() {
    Object().KeepAcrossScenes();
    StartRoutine(Download());
}

Routine Init::Download() {
    constexpr float kSettleSeconds = 1;

    const HttpResponse response = co_await Http::Get(GlobalDefine::GetClientStaticConfigUrl());
    try {
        if (!response.Ok()) throw std::runtime_error("no static configuration: " + response.error);
        // Malformed JSON throws and a missing key reads as empty, so both end in the handler
        // below.
        const std::string realm = nlohmann::json::parse(response.body).value("GameServerAdress", "");
        if (realm.empty()) throw std::runtime_error("the static configuration names no realm");
        ClientStaticConfig::Instance = {realm};
    } catch (const std::exception& error) {
        // Without the realm there is no login: the player is told, as for a failed remote configuration.
        RunForever::NetError = true;
        // Returns with `m_init` still false, so nothing that waits for it goes on.
        co_return Log::Error("[Init] {}", error.what());
    }

    co_await RealSeconds(kSettleSeconds);
    m_init = true;
}

} // namespace Model
