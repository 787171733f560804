#pragma once

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "server/Server.h"
#include "server/TestClient.h"
#include "support/TempFolder.h"

/// A server on loopback, with a data folder and a clock that the test steps.
class ServerTest : public testing::Test {
protected:
    ServerTest() { Restart(); }

    void Restart() { server.emplace(options, clock); }

    TestClient Connect(std::string_view address) { return {address, pump}; }
    TestClient Login(const std::string& deviceId) {
        return TestClient::LoggedIn(server->RealmAddress(), pump, deviceId);
    }
    /// The realm's answer.
    R2C_Login Ask(const C2R_Login& login) { return Connect(server->RealmAddress()).Call<R2C_Login>(login); }

    TempFolder folder;
    engine::ManualClock clock;
    server::ServerOptions options{.dataFolder = folder.Path() / "data"};
    std::optional<server::Server> server;
    TestClient::Pump pump = [this] { server->Poll(); };
};
