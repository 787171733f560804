#include "server/Server.h"

#include <array>

#include <sodium.h>

#include "engine/base/Log.h"
#include "protocol/FrameSocket.h"
#include "protocol/VoiceWire.h"
#include "server/config/ConfigDocuments.h"
#include "server/config/ConfigServer.h"
#include "server/gate/Gate.h"
#include "server/gate/Presence.h"
#include "server/match/Matchmaker.h"
#include "server/realm/LoginKeys.h"
#include "server/realm/Realm.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"
#include "server/store/KeptSecret.h"
#include "server/transport/Network.h"
#include "server/voice/VoiceRelay.h"

namespace server {
namespace {

/// In the data folder: the key that blurs the places of the nearby list.
constexpr char kNearbyKeyFile[] = "nearby.key";

/// The longest that `Run` sleeps, and so how finely timers and bots move.
constexpr std::chrono::milliseconds kTick{20};

/// A client downloads the addresses of the realm and the voice relay once, so a restarted server takes the same ports
/// if it can.
uint16_t LastPort(Database& database, std::string_view service) {
    Statement row = database.Query("SELECT port FROM ports WHERE name = ?", service);
    return row.Step() ? static_cast<uint16_t>(row.Int(0)) : 0;
}

void RememberPort(Database& database, std::string_view service, int port) {
    database.ChangeIfRoom("the ports taken", "INSERT OR REPLACE INTO ports VALUES (?, ?)", service, port);
}

/// With the settings' limits, and a voice secret. A client takes its voice key at every login, so a secret drawn at
/// each start serves as well as one that is set.
ServerOptions Completed(ServerOptions options) {
    options.limits.Read(options.settings, ConfigDocuments::SettingsNamedIn(options.configFolder));
    if (!options.settings.Get(protocol::kVoiceSecretSetting).empty()) return options;
    if (sodium_init() < 0) throw std::runtime_error("cannot start the random source");
    std::array<unsigned char, 32> secret;
    randombytes_buf(secret.data(), secret.size());
    std::array<char, 2 * secret.size() + 1> hex;
    options.settings.Set(protocol::kVoiceSecretSetting,
                         sodium_bin2hex(hex.data(), hex.size(), secret.data(), secret.size()));
    return options;
}

} // namespace

/// In the order of their making: each needs only those above it.
struct Server::Services {
    Services(ServerOptions options, const engine::Clock& clock)
        : options(Completed(std::move(options))), clock(clock) {}

    const ServerOptions options;
    const engine::Clock& clock;

    Database database{options.dataFolder};
    Accounts accounts{database};
    LoginKeys keys{clock};
    Network network{options.listen, clock, options.limits};
    Presence presence{accounts};
    Matchmaker rooms{options, clock, network, presence};
    VoiceTickets voiceTickets;
    Gate gate{clock,
              options.limits,
              accounts,
              keys,
              presence,
              rooms,
              options.settings.Get(protocol::kVoiceSecretSetting),
              voiceTickets,
              network.Allowances(),
              KeptSecret(options.dataFolder.empty() ? options.dataFolder : options.dataFolder / kNearbyKeyFile,
                         Friends::kBlurKeyBytes)};
    Realm realm{options, clock, accounts, keys, network.Listen(gate), network.Allowances()};
    uint16_t realmPort = network.Listen(realm, LastPort(database, "realm"));
    VoiceRelay voice{options.settings,
                     clock,
                     [this](AccountId player) { return rooms.VoiceRoomOf(player); },
                     &voiceTickets,
                     options.limits.voiceEntrySeconds,
                     [this](AccountId player) { return rooms.IsGhost(player); }};
    uint16_t voicePort = network.Listen(voice, LastPort(database, "voice"));
    ConfigServer config{options, clock, realmPort, voicePort};
};

Server::Server(ServerOptions options, const engine::Clock& clock)
    : services_(std::make_unique<Services>(std::move(options), clock)) {
    RememberPort(services_->database, "realm", services_->realmPort);
    RememberPort(services_->database, "voice", services_->voicePort);
}

Server::~Server() = default;

void Server::Poll() {
    services_->network.Poll();
    try {
        services_->realm.Update();
        services_->rooms.Update();
        services_->voice.Update();
    } catch (const std::exception& error) {
        engine::Log::Error("[Server] {}", error.what());
    }
    services_->network.Flush();
}

void Server::Run() {
    while (!stopped_) {
        Poll();
        services_->network.Wait(kTick);
    }
}

Room* Server::RoomOf(AccountId account) {
    return services_->rooms.RoomOf(account);
}

std::shared_ptr<Connection> Server::ConnectionOf(AccountId account) {
    return services_->presence.ConnectionOf(account);
}

std::string Server::BaseUrl() const {
    return services_->config.BaseUrl();
}

uint16_t Server::HttpPort() const {
    return services_->config.Port();
}

std::string Server::RealmAddress() const {
    return protocol::Endpoint{services_->options.listen, services_->realmPort}.ToString();
}

} // namespace server
