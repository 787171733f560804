#include "server/realm/Realm.h"

#include <sodium.h>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "protocol/FrameSocket.h"
#include "protocol/Login.pb.h"
#include "protocol/Version.h"
#include "server/realm/LoginKeys.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr size_t kMaxDeviceIdBytes = 256;

bool SameSecret(const std::string& a, const std::string& b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

Realm::Realm(const engine::Settings& settings, Accounts& accounts, LoginKeys& keys, uint16_t gatePort)
    : password_(settings.Get(protocol::kRealmPasswordSetting)),
      placeholderName_(settings.Get(protocol::kPlaceholderNameSetting)),
      accounts_(accounts),
      keys_(keys),
      gatePort_(gatePort) {
    if (sodium_init() < 0) throw std::runtime_error("cannot start the random source");
}

void Realm::OnMessage(Connection& connection, const NetMessage& message) {
    const auto* login = dynamic_cast<const C2R_Login*>(&message);
    if (!login) throw std::runtime_error(protocol::NameOf(message) + " is no login");

    R2C_Login reply;
    reply.set_result(Check(*login));
    if (reply.result() == 0) {
        try {
            reply.set_key(keys_.Issue(accounts_.OfDevice(login->account(), placeholderName_)));
            reply.set_address(protocol::Endpoint{connection.LocalHost(), gatePort_}.ToString());
        } catch (const StoreFull& full) {
            if (!std::exchange(toldOfFullStore_, true))
                engine::Log::Warning("[Realm] refusing new accounts: {}", full.what());
            reply.set_result(protocol::kNoRoomForNewAccounts);
            reply.set_message("The server has no room for new players.");
        }
    }
    connection.Reply(message, reply);
    connection.Close();
}

int Realm::Check(const C2R_Login& login) const {
    const auto refuse = [](int result, std::string_view what) {
        engine::Log::Warning("[Realm] refused a login for its {}", what);
        return result;
    };
    if (login.devversion() != protocol::kVersion) return refuse(protocol::kVersionRefused, "version");
    if (!SameSecret(login.password(), password_)) return refuse(kBadPassword, "password");
    if (login.account().empty() || login.account().size() > kMaxDeviceIdBytes) return refuse(kBadDeviceId, "device id");
    return 0;
}

} // namespace server
