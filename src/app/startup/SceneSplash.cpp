/*
 * Starts the configuration download, then checks `LoadOK` once a frame and opens the "GameLogin"
 * scene when it is true. The `RunForever` keeper must be awake before `Start`, since without one
 * no download begins and the wait goes on.
 */
#include "app/startup/SceneSplash.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/startup/RunForever.h"
#include "engine/io/Device.h"
#include "engine/scene/Scenes.h"

using namespace engine;

void SceneSplash::Start() {
    RunForever::CheckWeaponConfig();
    StartRoutine(Load());
}

Routine SceneSplash::Load() {
    co_await EndOfFrame();
    while (!ConfigDyncmicClient::ins.LoadOK) co_await NextFrame();
    co_await EndOfFrame();
    co_await Scenes::Load("GameLogin");
}

void SceneSplash::Connection() {
    Device::OpenLink(ConfigDyncmicClient::ins.PrivacyURL);
}

void SceneSplash::ConnectionAgreement() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    Device::OpenLink(config.AgreementURL.empty() ? config.PrivacyURL : config.AgreementURL);
}
