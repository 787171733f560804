/*
 * Runs the channel's TCP connection on asio: `Connect` makes a `Link`, its completion starts a
 * chain of reads, and `Enqueue` starts a chain of writes that lasts until the queue is empty.
 * `_locker` guards the status and the link, which the caller and the pool's thread share. Received
 * bytes go through the link's frame reader to `Deliver`, which posts the decoded packages to the
 * main thread. Closing drops `_socket`, and by that a late completion knows that it is stale.
 */
#include "net/rpc/RpcTcpSocket.h"

#include <array>
#include <deque>

#include <asio/thread_pool.hpp>

#include "core/threading/MainThread.h"
#include "core/time/LogicTime.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "net/raw/IOSIPv6.h"
#include "net/rpc/BytesConverter.h"
#include "net/rpc/Package.pb.h"
#include "net/rpc/RpcClient.h"
#include "net/rpc/RpcFrame.h"

using asio::ip::tcp;
using BytesConverter::BytesToProtoBuf;

namespace {

constexpr int kSocketBufferBytes = 128 * 1024;
constexpr size_t kKeyBytes = 16;

void Report(RpcTcpSocket::Status status) {
    MainThread::Post([status] { RpcClient::ins()->OnTcpStatusChange(status); });
}

} // namespace

void RpcTcpSocket::Deliver(std::string_view bytes) {
    const auto package = BytesToProtoBuf<rpc::RpcPackage>(bytes);
    if (package.has_response()) {
        // Decoded before the post, so that bad content throws on the receiving side and ends the
        // connection instead of failing on the main thread.
        auto protocol = BytesToProtoBuf<rpc::Protocol>(package.response().content());
        return MainThread::Post([id = package.response().id(), protocol = std::move(protocol)] {
            RpcClient::ins()->PushResponse(
                id, {.protocol = protocol, .ok = true, .timesend = Logic::Utils::GetTimestampMiliseconds()});
        });
    }
    if (!package.has_request()) throw std::runtime_error("An RPC package holds nothing");
    MainThread::Post(
        [call = package.request()] { RpcClient::ins()->PushRequest(call.service(), call.method(), call.content()); });
}

struct RpcTcpSocket::Pool {
    // With one thread, completions never run beside each other; the lock is there for callers
    // outside the pool.
    asio::thread_pool threads{1};
};

/// What belongs to one attempt to connect, so that a new one starts clean and a stale completion is told apart.
struct RpcTcpSocket::Link {
    Link(Pool& pool, const std::string& key) : socket(pool.threads), EN_ABCC(key), reader(key) {}

    tcp::socket socket;
    /// The send key. The server always enciphers under the shared one.
    std::string EN_ABCC;
    RpcFrameReader reader;
    std::array<char, kSocketBufferBytes> received;
    /// Frames; one send is outstanding at a time, so that they never interleave.
    std::deque<std::string> _sendQueue;
};

RpcTcpSocket::RpcTcpSocket() = default;

RpcTcpSocket::~RpcTcpSocket() {
    if (!pool_) return;
    {
        // Closing makes outstanding operations complete with an error. The lock is released before
        // the join, since those completions take it and the join waits for them.
        const std::scoped_lock lock(_locker);
        Close();
    }
    pool_->threads.join();
}

/// Runs `step` under the lock when the operation completes, unless its connection has gone by then.
template <class Step>
auto RpcTcpSocket::Completion(Step step) {
    // The captured link keeps the socket and its buffers alive until the operation completes, even
    // after `Close`. Comparing it with `_socket` tells whether the connection is still the current
    // one.
    return [this, link = _socket, step](auto... results) {
        const std::scoped_lock lock(_locker);
        if (link == _socket) step(results...);
    };
}

void RpcTcpSocket::Connect(const std::string& ip, int port) {
    const std::scoped_lock lock(_locker);
    if (_socket && (s == Status::Connected || s == Status::Connecting)) return;
    // A failed attempt leaves its link behind, and it is dropped here.
    Close();
    try {
        asio::ip::address address;
        tcp family = tcp::v4();
        Logic::Utils::IPV4ToIPV6(ip, address, family);
        // The cast below would wrap and turn port 65537 into 1.
        if (!std::in_range<uint16_t>(port)) throw std::out_of_range("No such port");

        if (!pool_) pool_ = std::make_unique<Pool>();
        _socket = std::make_shared<Link>(*pool_, engine::Application::Setting(kKeySetting));
        _socket->socket.open(family);
        _socket->socket.set_option(tcp::no_delay(true));
        _socket->socket.set_option(tcp::socket::send_buffer_size(kSocketBufferBytes));
        _socket->socket.set_option(tcp::socket::receive_buffer_size(kSocketBufferBytes));
        OnStatusChange(Status::Connecting);
        _socket->socket.async_connect({address, static_cast<uint16_t>(port)},
                                      Completion([this](std::error_code error) { _AsyncConnect(error); }));
    } catch (const std::exception&) {
        OnStatusChange(Status::Disconnected);
    }
}

bool RpcTcpSocket::IsConnected() const {
    const std::scoped_lock lock(_locker);
    return s == Status::Connected;
}

void RpcTcpSocket::Terminal() {
    const std::scoped_lock lock(_locker);
    _Disconnect();
}

void RpcTcpSocket::SendRequest(ClientRpcWrapper& request) {
    if (fatal_error) return request.InVoke(RpcRespone::TimedOut());
    Enqueue(request);
}

void RpcTcpSocket::SendResponse(const ClientRpcWrapper& response) {
    Enqueue(response);
}

void RpcTcpSocket::SetTruseMeString(std::string text) {
    if (text.size() < kKeyBytes) {
        fatal_error = true;
        return;
    }
    // Each byte has its right neighbour's old value added, wrapping at 8 bits: 1, 2, 3 becomes 3,
    // 5 and so on. Byte 15 stays as it was, and the cipher ignores what follows it.
    for (size_t i = 0; i + 1 < kKeyBytes; ++i) text[i] = static_cast<char>(text[i] + text[i + 1]);
    const std::scoped_lock lock(_locker);
    if (_socket) _socket->EN_ABCC = std::move(text);
}

void RpcTcpSocket::Enqueue(const ClientRpcWrapper& work) {
    const std::scoped_lock lock(_locker);
    // Work offered while not connected is dropped, not kept for later. Past this line `_socket` is
    // set, because a connected status goes with a live link.
    if (s != Status::Connected) return _Disconnect();

    auto frame = EncodeRpcFrame(work.Package(), _socket->EN_ABCC);
    if (!frame) return;
    _socket->_sendQueue.push_back(*std::move(frame));
    // More than one means that a write is in flight, and its completion will go on to this frame.
    if (_socket->_sendQueue.size() == 1) _CheckSend();
}

void RpcTcpSocket::_AsyncConnect(std::error_code error) {
    OnStatusChange(error ? Status::ConnectFaild : Status::Connected);
    if (!error) _CheckReceive();
}

void RpcTcpSocket::_CheckSend() {
    const auto onSent = [this](std::error_code error, size_t count) {
        if (error) {
            engine::Log::Warning("{}", error.message());
            return _Disconnect();
        }
        auto& queue = _socket->_sendQueue;
        // A write may take only part of a frame: 600 of 1000 bytes leave 400 at the front, which
        // go out before any other frame.
        if (queue.front().erase(0, count).empty()) queue.pop_front();
        if (!queue.empty()) _CheckSend();
    };
    // The buffer points into the front string. A deque's `push_back` leaves references to its
    // elements valid, so frames can be queued meanwhile.
    _socket->socket.async_write_some(asio::buffer(_socket->_sendQueue.front()), Completion(onSent));
}

void RpcTcpSocket::_CheckReceive() {
    const auto onReceived = [this](std::error_code error, size_t count) {
        error ? _Disconnect() : _AsyncReceive(count);
    };
    _socket->socket.async_read_some(asio::buffer(_socket->received), Completion(onReceived));
}

void RpcTcpSocket::_AsyncReceive(size_t count) {
    try {
        // One read can hold several frames or a part of one; the reader keeps the rest. The next
        // read starts only after the loop, since it reuses `received`.
        _socket->reader.Feed({_socket->received.data(), count});
        while (const auto package = _socket->reader.Next()) Deliver(*package);
        _CheckReceive();
    } catch (const std::exception&) {
        _Disconnect();
    }
}

void RpcTcpSocket::_Disconnect() {
    if (s == Status::Connecting || !_socket) return;
    Close();
    OnStatusChange(Status::Disconnected);
}

void RpcTcpSocket::Close() {
    std::error_code ignored;
    if (const LinkPtr link = std::exchange(_socket, nullptr)) link->socket.close(ignored);
}

void RpcTcpSocket::OnStatusChange(Status status) {
    s = status;
    Report(status);
}
