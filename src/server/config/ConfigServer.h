#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "server/config/ConfigDocuments.h"

namespace httplib {
class Server;
}

namespace server {

struct ServerOptions;

/// Serves the configuration documents over HTTP. It alone runs on threads of its own, and shares nothing with the
/// rest of the server but the clock.
class ConfigServer {
public:
    /// Throws `std::runtime_error` when the port cannot be had.
    ConfigServer(const ServerOptions& options, const engine::Clock& clock, uint16_t realmPort, uint16_t voicePort);
    ~ConfigServer();

    std::string BaseUrl() const { return address_.BaseUrl(); }
    uint16_t Port() const { return address_.httpPort; }

private:
    using Document = std::string (ConfigDocuments::*)(const ConfigDocuments::Address&) const;
    class Http;

    void Serve(std::string_view name, Document document);

    ConfigDocuments documents_;
    ConfigDocuments::Address address_;
    std::unique_ptr<Http> http_;
    std::thread thread_;
};

} // namespace server
