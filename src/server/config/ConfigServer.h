#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "server/config/ConfigDocuments.h"
#include "server/transport/Ledger.h"

namespace httplib {
class Server;
}

namespace server {

struct ServerOptions;

/// Serves the configuration documents over HTTP. It alone runs on threads of its own, and shares nothing with the
/// rest of the server but the clock: it keeps its own count of each address's allowances for its paths.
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
    /// Whether the request's address has one left of its path's allowance, which it spends.
    bool Allowed(const std::string& path, const std::string& host);

    ConfigDocuments documents_;
    ConfigDocuments::Address address_;
    std::mutex allowancesTaken_;
    Ledger allowances_;
    std::unique_ptr<Http> http_;
    std::thread thread_;
};

} // namespace server
