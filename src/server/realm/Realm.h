#pragma once

#include <cstdint>
#include <string>

#include "server/transport/Connection.h"

namespace engine {
class Settings;
}

namespace server {

class Accounts;
class LoginKeys;

/// Answers one login a connection: checks version and password, and sends the client on to the gate with a key.
class Realm final : public ConnectionHandler {
public:
    static constexpr int kBadPassword = -2;
    static constexpr int kBadDeviceId = -3;

    Realm(const engine::Settings& settings, Accounts& accounts, LoginKeys& keys, uint16_t gatePort);

    void OnMessage(Connection& connection, const NetMessage& message) override;

private:
    /// 0, or why the login is refused.
    int Check(const C2R_Login& login) const;

    std::string password_;
    std::string placeholderName_;
    Accounts& accounts_;
    LoginKeys& keys_;
    uint16_t gatePort_;
    bool toldOfFullStore_ = false;
};

} // namespace server
