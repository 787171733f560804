#include "server/config/ConfigServer.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "server/ServerLimits.h"
#include "server/ServerOptions.h"
#include "server/transport/Network.h"

namespace server {
namespace {

/// Of the threads, at most.
constexpr int kMostThreads = 64;
constexpr int kInternalError = 500;
constexpr int kTooManyRequests = 429;

using Steady = std::chrono::steady_clock;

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

/// One request's socket, whose head was read already, each write waiting no longer than the patience and all of them
/// together no longer than the request's time, so that a peer that reads a byte now and then holds a thread no longer.
class PatientStream final : public httplib::Stream {
public:
    PatientStream(socket_t socket, std::string head, Steady::duration patience, Steady::time_point deadline)
        : socket_(socket), head_(std::move(head)), patience_(patience), deadline_(deadline) {}

    bool is_readable() const override { return read_ < head_.size(); }
    bool is_writable() const override { return Ready(POLLOUT); }
    /// The head and nothing more: a request of the server has no body.
    ssize_t read(char* bytes, size_t size) override {
        const size_t taken = std::min(size, head_.size() - read_);
        std::copy_n(head_.data() + read_, taken, bytes);
        read_ += taken;
        return static_cast<ssize_t>(taken);
    }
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
    std::string head_;
    size_t read_ = 0;
    Steady::duration patience_;
    Steady::time_point deadline_;
};

} // namespace

/// Serves one request a connection. Its own thread takes the connections and waits on all of them together until
/// each has sent its whole head, so that the threads that answer are given only requests that are there: a peer
/// that stays silent, or sends a byte now and then, holds a file and a little memory but never a thread. Each address
/// holds only its share of the connections and all of them only so many; when they are full, the next takes the place
/// of the oldest that is still sending.
class ConfigServer::Http final : public httplib::Server {
public:
    explicit Http(const ServerLimits& limits)
        : perAddress_(limits.httpConnectionsPerAddress),
          most_(limits.httpConnections),
          patience_(Duration(limits.httpPatienceSeconds)),
          requestTime_(Duration(limits.httpRequestSeconds)),
          // Twice what one address may hold, so that one that dawdles in reading leaves half to the others.
          workers_(static_cast<size_t>(std::min(2 * limits.httpConnectionsPerAddress, kMostThreads))) {
        if (pipe2(wake_.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot start the HTTP server");
    }
    ~Http() override {
        // Lets the requests being answered finish, each within its time.
        workers_.shutdown();
        for (const Waiting& waiting : waiting_) {
            if (waiting.socket >= 0) close(waiting.socket);
        }
        if (listener_ >= 0) close(listener_);
        close(wake_[0]);
        close(wake_[1]);
    }
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Listens on `port` of `host`, any when it is 0, and returns the port. Throws `std::runtime_error`.
    uint16_t Bind(const std::string& host, uint16_t port) {
        addrinfo hints{};
        hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const std::string service = std::to_string(port);
        const auto failed = [&](const char* why) {
            return std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, why));
        };
        if (const int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); error != 0)
            throw failed(gai_strerror(error));
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
        listener_ = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Only the address, not the port, may be shared: sharing the port would hide that another server holds it.
        const int on = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (listener_ < 0 || ::bind(listener_, found->ai_addr, found->ai_addrlen) != 0 ||
            ::listen(listener_, SOMAXCONN) != 0)
            throw failed(std::strerror(errno));
        std::string bound;
        int boundPort = 0;
        NameOf(listener_, false, bound, boundPort);
        return static_cast<uint16_t>(boundPort);
    }

    /// Until `Stop`.
    void Run() {
        std::vector<pollfd> watched;
        for (;;) {
            watched.assign(
                {{.fd = wake_[0], .events = POLLIN, .revents = 0}, {.fd = listener_, .events = POLLIN, .revents = 0}});
            for (const Waiting& waiting : waiting_)
                watched.push_back({.fd = waiting.socket, .events = POLLIN, .revents = 0});
            poll(watched.data(), watched.size(), kPollMilliseconds);
            if (watched[0].revents != 0) break;
            const auto now = Steady::now();
            for (size_t i = 0; i < waiting_.size(); ++i) {
                if (watched[i + 2].revents != 0) Hear(waiting_[i]);
                if (waiting_[i].socket >= 0 && (now > waiting_[i].heardAt + patience_ || now > waiting_[i].deadline))
                    Drop(waiting_[i]);
            }
            std::erase_if(waiting_, [](const Waiting& waiting) { return waiting.socket < 0; });
            if (watched[1].revents != 0) Accept();
        }
    }

    void Stop() {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(wake_[1], &byte, 1);
    }

private:
    /// A connection whose request has not come whole yet.
    struct Waiting {
        socket_t socket;
        std::string origin;
        Steady::time_point heardAt;
        Steady::time_point deadline;
        std::string head;
    };

    /// Longer than any request of the server's, whose heads are a few lines.
    static constexpr size_t kMostHeadBytes = 8192;
    static constexpr int kPollMilliseconds = 100;
    static constexpr int kMostAcceptedAtOnce = 256;

    static Steady::duration Duration(double seconds) {
        return std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
    }

    void Accept() {
        for (int taken = 0; taken < kMostAcceptedAtOnce; ++taken) {
            const socket_t socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) return;
            std::string host;
            int port = 0;
            NameOf(socket, true, host, port);
            std::string origin = OriginOf(host);
            if (!Open(origin)) {
                close(socket);
                continue;
            }
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            const auto now = Steady::now();
            waiting_.push_back({socket, std::move(origin), now, now + requestTime_, {}});
        }
    }

    /// Reads what came; a head that is whole goes to a thread.
    void Hear(Waiting& waiting) {
        std::array<char, kMostHeadBytes> chunk;
        const ssize_t size = recv(waiting.socket, chunk.data(), chunk.size(), 0);
        if (size <= 0) {
            if (size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) Drop(waiting);
            return;
        }
        waiting.head.append(chunk.data(), static_cast<size_t>(size));
        waiting.heardAt = Steady::now();
        if (waiting.head.find("\r\n\r\n") != std::string::npos) {
            // Blocking again: the answer's writes wait in the stream, each for no longer than the patience.
            fcntl(waiting.socket, F_SETFL, fcntl(waiting.socket, F_GETFL) & ~O_NONBLOCK);
            workers_.enqueue([this, socket = waiting.socket, head = std::move(waiting.head), origin = waiting.origin,
                              deadline = waiting.deadline]() mutable {
                PatientStream stream(socket, std::move(head), patience_, deadline);
                bool closed = false;
                process_request(stream, true, closed, nullptr);
                // Counted out before the peer can see the end, so that its next connection finds the place free.
                Close(origin);
                shutdown(socket, SHUT_RDWR);
                close(socket);
            });
            waiting.socket = -1;
        } else if (waiting.head.size() > kMostHeadBytes) {
            Drop(waiting);
        }
    }

    void Drop(Waiting& waiting) {
        close(std::exchange(waiting.socket, -1));
        Close(waiting.origin);
    }

    /// Counts one more connection from `origin` if it may have one, making room by dropping the oldest that is still
    /// sending when all are taken.
    bool Open(const std::string& origin) {
        const std::scoped_lock lock(mutex_);
        int& open = open_[origin];
        if (open >= perAddress_) return false;
        if (total_ >= most_) {
            const auto oldest =
                std::ranges::find_if(waiting_, [](const Waiting& waiting) { return waiting.socket >= 0; });
            if (oldest == waiting_.end()) return false;
            close(std::exchange(oldest->socket, -1));
            if (--open_[oldest->origin] <= 0) open_.erase(oldest->origin);
            --total_;
        }
        ++open_[origin];
        ++total_;
        return true;
    }

    void Close(const std::string& origin) {
        const std::scoped_lock lock(mutex_);
        if (--open_[origin] <= 0) open_.erase(origin);
        --total_;
    }

    const int perAddress_;
    const int most_;
    const Steady::duration patience_;
    const Steady::duration requestTime_;
    std::array<int, 2> wake_{-1, -1};
    socket_t listener_ = -1;
    /// In the order they came; only `Run`'s thread touches them.
    std::vector<Waiting> waiting_;
    httplib::ThreadPool workers_;
    std::mutex mutex_;
    /// Of the connections that are waiting or being answered, by origin and in all.
    std::map<std::string, int, std::less<>> open_;
    int total_ = 0;
};

ConfigServer::ConfigServer(const ServerOptions& options, const engine::Clock& clock, uint16_t realmPort,
                           uint16_t voicePort)
    : documents_(options.configFolder, options.settings, clock),
      address_{.host = options.listen, .realmPort = realmPort, .voicePort = voicePort},
      allowances_(clock, options.limits.allowances),
      http_(std::make_unique<Http>(options.limits)) {
    http_->set_payload_max_length(0);

    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (Allowed(request.path, request.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = kTooManyRequests;
        return httplib::Server::HandlerResponse::Handled;
    });
    Serve("ClientStaticConfig", &ConfigDocuments::Static);
    Serve("ClientDynamicConfig", &ConfigDocuments::Remote);
    http_->set_mount_point("/pages", (options.configFolder / "pages").string());
    address_.httpPort = http_->Bind(address_.host, options.port);

    thread_ = std::thread([this] { http_->Run(); });
}

ConfigServer::~ConfigServer() {
    http_->Stop();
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
    return allowances_.Take(kind, kNoAccount, OriginOf(host));
}

} // namespace server
