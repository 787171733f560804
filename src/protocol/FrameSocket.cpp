/*
 * Carries frames over TCP without blocking the caller. A connecting socket makes progress only
 * when `IsReady` polls its context; an accepted one is ready from the start. Afterwards `Flush`
 * and `Read` move whatever the system takes or has at that moment. `failure_` ends it all: once it
 * holds a text, the socket no longer reads or writes.
 */
#include "protocol/FrameSocket.h"

#include <array>
#include <limits>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

#include "engine/base/Checked.h"

namespace protocol {
namespace {

using asio::ip::tcp;

constexpr size_t kChunkSize = 16 * 1024;
constexpr int kChunksPerRead = 8;

asio::ip::address ParseHost(std::string_view host) {
    // Brackets, as in "[::1]", are stripped because `make_address` takes the bare address.
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    asio::error_code error;
    const auto address = asio::ip::make_address(std::string(host), error);
    if (error) throw std::invalid_argument(fmt::format("\"{}\" is not a numeric address", host));
    return address;
}

Endpoint FromAsio(const tcp::endpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

} // namespace

Endpoint Endpoint::Parse(std::string_view address) {
    // The last colon separates the port, since an IPv6 host has colons of its own: "[::1]:80"
    // gives host "::1" and port 80.
    const size_t colon = address.rfind(':');
    const auto port = colon == address.npos ? std::nullopt : engine::TryParse<int>(address.substr(colon + 1));
    if (!port || *port < 0 || *port > std::numeric_limits<uint16_t>::max()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not host:port", address));
    }
    return {ParseHost(address.substr(0, colon)).to_string(), static_cast<uint16_t>(*port)};
}

std::string Endpoint::ToString() const {
    return fmt::format("{}:{}", host, port);
}

struct FrameSocket::Link {
    // The context is declared before the socket, so it is built first and destroyed last, as the
    // socket needs it throughout.
    explicit Link(std::shared_ptr<asio::io_context> shared) : context(std::move(shared)), socket(*context) {}

    std::shared_ptr<asio::io_context> context;
    tcp::socket socket;
};

FrameSocket::FrameSocket(const Endpoint& remote, std::string_view localHost)
    : link_(std::make_unique<Link>(std::make_shared<asio::io_context>())), remote_(remote) {
    if (!localHost.empty()) {
        // Port 0 lets the system choose one; only the local address is fixed.
        const tcp::endpoint local{ParseHost(localHost), 0};
        link_->socket.open(local.protocol());
        link_->socket.bind(local);
    }
    // The handler runs inside `IsReady`, not here, so a refused connection is not known when the
    // constructor returns. It holds `this`, so the object must stay where it is.
    link_->socket.async_connect({ParseHost(remote.host), remote.port}, [this](asio::error_code error) {
        if (error) {
            failure_ = error.message();
        } else {
            Established();
        }
    });
}

FrameSocket::FrameSocket(std::unique_ptr<Link> accepted) : link_(std::move(accepted)) {
    asio::error_code ignored; // A peer that has already gone is found by the first read.
    remote_ = FromAsio(link_->socket.remote_endpoint(ignored));
    localHost_ = FromAsio(link_->socket.local_endpoint(ignored)).host;
    Established();
}

FrameSocket::~FrameSocket() = default;

void FrameSocket::Established() {
    asio::error_code ignored;
    // From here on reads and writes return at once with `would_block` where they would have
    // waited.
    link_->socket.non_blocking(true, ignored);
    // Sends small frames without waiting to gather more data.
    link_->socket.set_option(tcp::no_delay(true), ignored);
    connected_ = true;
}

bool FrameSocket::IsReady() {
    if (!connected_ && failure_.empty()) link_->context->poll();
    return connected_ && failure_.empty();
}

void FrameSocket::Flush() {
    if (output_.empty() || !IsReady()) return;
    // An error is left for `Read` to find, after the peer's last words.
    asio::error_code ignored;
    // The system may take only part. What it took is erased and the rest stays for the next call.
    output_.erase(0, link_->socket.write_some(asio::buffer(output_), ignored));
}

void FrameSocket::Read() {
    std::array<char, kChunkSize> chunk;
    // At most 8 chunks of 16 KiB, 128 KiB in all, are read per call, so one busy peer cannot hold
    // up the caller. The rest waits for the next call.
    for (int i = 0; i < kChunksPerRead && IsReady(); ++i) {
        asio::error_code error;
        const size_t size = link_->socket.read_some(asio::buffer(chunk), error);
        if (error == asio::error::would_block) return;
        if (error) failure_ = error.message();
        input_.Feed({chunk.data(), size});
    }
}

void FrameSocket::Close() {
    asio::error_code ignored;
    link_->socket.close(ignored);
    // An earlier failure is kept, as it tells more than "closed".
    if (failure_.empty()) failure_ = "closed";
}

int FrameSocket::Handle() const {
    return link_->socket.native_handle();
}

struct FrameAcceptor::Listener {
    std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
    tcp::acceptor acceptor{*context};
};

FrameAcceptor::FrameAcceptor(const Endpoint& local) : listener_(std::make_unique<Listener>()) {
    try {
        // Opens, binds and listens in one go, and throws if any of these fails.
        listener_->acceptor = tcp::acceptor(*listener_->context, {ParseHost(local.host), local.port});
        listener_->acceptor.non_blocking(true);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", local.ToString(), error.what()));
    }
}

FrameAcceptor::~FrameAcceptor() = default;

std::unique_ptr<FrameSocket> FrameAcceptor::Accept() {
    // The link shares the listener's context, and its pointer keeps that context alive if the
    // acceptor is destroyed first.
    auto link = std::make_unique<FrameSocket::Link>(listener_->context);
    asio::error_code error;
    listener_->acceptor.accept(link->socket, error);
    // No waiting connection is also reported as an error, since the acceptor does not block.
    if (error) return nullptr;
    return std::unique_ptr<FrameSocket>(new FrameSocket(std::move(link)));
}

// Asks the system, so the real port is returned when the acceptor was opened on port 0.
uint16_t FrameAcceptor::Port() const {
    return listener_->acceptor.local_endpoint().port();
}

int FrameAcceptor::Handle() const {
    return listener_->acceptor.native_handle();
}

} // namespace protocol
