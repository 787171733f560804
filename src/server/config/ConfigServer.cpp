#include "server/config/ConfigServer.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>

#include "engine/base/Log.h"
#include "server/ServerLimits.h"
#include "server/ServerOptions.h"

namespace server {
namespace {

/// Of the threads, at most.
constexpr int kMostThreads = 64;
constexpr int kInternalError = 500;
constexpr int kTooManyRequests = 429;

using Steady = std::chrono::steady_clock;

/// The library's default shares the port, which would hide that another server holds it.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// "host" and port of either end of a connected socket.
void NameOf(socket_t socket, bool remote, std::string& host, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* named = reinterpret_cast<sockaddr*>(&address);
    if ((remote ? getpeername(socket, named, &length) : getsockname(socket, named, &length)) != 0) return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET6) {
        const auto& six = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &six.sin6_addr, text.data(), text.size());
        port = ntohs(six.sin6_port);
    } else {
        const auto& four = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &four.sin_addr, text.data(), text.size());
        port = ntohs(four.sin_port);
    }
    host = text.data();
}

/// One request's socket, each read and write waiting no longer than the patience and all of them together no
/// longer than the request's time, so that a peer that sends or reads a byte now and then holds a thread no longer.
class PatientStream final : public httplib::Stream {
public:
    PatientStream(socket_t socket, Steady::duration patience, Steady::time_point deadline)
        : socket_(socket), patience_(patience), deadline_(deadline) {}

    bool is_readable() const override { return Ready(POLLIN); }
    bool is_writable() const override { return Ready(POLLOUT); }
    ssize_t read(char* bytes, size_t size) override { return Ready(POLLIN) ? recv(socket_, bytes, size, 0) : -1; }
    ssize_t write(const char* bytes, size_t size) override {
        return Ready(POLLOUT) ? send(socket_, bytes, size, MSG_NOSIGNAL) : -1;
    }
    void get_remote_ip_and_port(std::string& host, int& port) const override { NameOf(socket_, true, host, port); }
    void get_local_ip_and_port(std::string& host, int& port) const override { NameOf(socket_, false, host, port); }
    socket_t socket() const override { return socket_; }

private:
    bool Ready(short events) const {
        const auto left = std::min(patience_, deadline_ - Steady::now());
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
        if (milliseconds <= 0) return false;
        pollfd watched{.fd = socket_, .events = events, .revents = 0};
        return poll(&watched, 1, static_cast<int>(milliseconds)) > 0;
    }

    socket_t socket_;
    Steady::duration patience_;
    Steady::time_point deadline_;
};

} // namespace

/// Serves one request a connection, and only as many connections at a time to each address as it is allowed; one
/// more from that address is closed unheard.
class ConfigServer::Http final : public httplib::Server {
public:
    explicit Http(const ServerLimits& limits)
        : perAddress_(limits.httpConnectionsPerAddress),
          patience_(Duration(limits.httpPatienceSeconds)),
          requestTime_(Duration(limits.httpRequestSeconds)) {}

private:
    static Steady::duration Duration(double seconds) {
        return std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
    }

    bool process_and_close_socket(socket_t socket) override {
        std::string host;
        int port = 0;
        NameOf(socket, true, host, port);
        bool served = false;
        if (Open(host)) {
            PatientStream stream(socket, patience_, Steady::now() + requestTime_);
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
            Close(host);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    bool Open(const std::string& host) {
        const std::scoped_lock lock(mutex_);
        int& open = open_[host];
        if (open >= perAddress_) return false;
        ++open;
        return true;
    }

    void Close(const std::string& host) {
        const std::scoped_lock lock(mutex_);
        if (--open_[host] <= 0) open_.erase(host);
    }

    const int perAddress_;
    const Steady::duration patience_;
    const Steady::duration requestTime_;
    std::mutex mutex_;
    std::map<std::string, int> open_;
};

ConfigServer::ConfigServer(const ServerOptions& options, const engine::Clock& clock, uint16_t realmPort,
                           uint16_t voicePort)
    : documents_(options.configFolder, options.settings, clock),
      address_{.host = options.listen, .realmPort = realmPort, .voicePort = voicePort},
      allowances_(clock, options.limits.allowances),
      http_(std::make_unique<Http>(options.limits)) {
    // Twice what one address may hold, so that one sender that dawdles leaves half of them to the others.
    const auto threads = static_cast<size_t>(std::min(2 * options.limits.httpConnectionsPerAddress, kMostThreads));
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_socket_options(ReuseAddressOnly);
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(0);

    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (Allowed(request.path, request.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = kTooManyRequests;
        return httplib::Server::HandlerResponse::Handled;
    });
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

bool ConfigServer::Allowed(const std::string& path, const std::string& host) {
    const RequestKind kind = path.starts_with("/ClientConfig/") ? RequestKind::ConfigDocument
                             : path.starts_with("/pages/")      ? RequestKind::ConfigPage
                                                                : RequestKind::Unlisted;
    const std::scoped_lock lock(allowancesTaken_);
    return allowances_.Take(kind, kNoAccount, host);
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
