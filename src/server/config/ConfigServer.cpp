#include "server/config/ConfigServer.h"

#include <cerrno>
#include <cstring>

#include <httplib.h>

#include "engine/base/Log.h"
#include "server/ServerOptions.h"

namespace server {
namespace {

constexpr size_t kThreads = 4;
constexpr time_t kPatienceSeconds = 2;
constexpr int kInternalError = 500;

/// The library's default shares the port, which would hide that another server holds it.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

ConfigServer::ConfigServer(const ServerOptions& options, const engine::Clock& clock, uint16_t realmPort,
                           uint16_t voicePort)
    : documents_(options.configFolder, options.settings, clock),
      address_{.host = options.listen, .realmPort = realmPort, .voicePort = voicePort},
      http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_->set_socket_options(ReuseAddressOnly);
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(0);
    // An idle connection would hold a thread, and hold up a stop.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(kPatienceSeconds);
    http_->set_read_timeout(kPatienceSeconds);

    Serve("ClientStaticConfig", &ConfigDocuments::Static);
    Serve("ClientDynamicConfig", &ConfigDocuments::Remote);
    http_->set_mount_point("/pages", (options.configFolder / "pages").string());
    Bind(options.port);

    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield(); // A stop before this would be lost.
}

ConfigServer::~ConfigServer() {
    http_->stop();
    thread_.join();
}

/// Every version and channel gets the same document, so that an old client can learn that it is old.
void ConfigServer::Serve(std::string_view name, Document document) {
    const std::string pattern = fmt::format(R"(/ClientConfig/[0-9.]{{1,16}}/{}_\d{{1,9}}\.json)", name);
    http_->Get(pattern, [this, document](const httplib::Request& request, httplib::Response& response) {
        ConfigDocuments::Address address = address_;
        address.host = request.local_addr;
        try {
            response.set_content((documents_.*document)(address), "application/json");
        } catch (const std::exception& error) {
            engine::Log::Error("[Config] {}", error.what());
            response.status = kInternalError;
        }
    });
}

void ConfigServer::Bind(uint16_t port) {
    int bound = port;
    if (port == 0) {
        bound = http_->bind_to_any_port(address_.host);
    } else if (!http_->bind_to_port(address_.host, port)) {
        bound = -1;
    }
    if (bound < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address_.host, port, std::strerror(errno)));
    }
    address_.httpPort = static_cast<uint16_t>(bound);
}

} // namespace server
