/*
 * Connects on the caller's thread, then hands the open socket to two threads, one draining the
 * send queue and one filling the receive queue, so that the game touches only the queues. Both
 * loops run while isConnected and _thread_running hold: the first falls on any failure, the second
 * once, in Terminal. Terminal must come last, because it wakes and joins the threads before it
 * frees the socket they use.
 */
#include "net/raw/ThreadedSocket.h"

#include <asio/generic/datagram_protocol.hpp>
#include <asio/io_context.hpp>

#include "core/pools/MemoryPool.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "net/raw/IOSIPv6.h"

using namespace engine;
using Logic::MsgStream;
using Logic::MsgStreamPtr;

namespace {

constexpr int kSendBufferBytes = 16384;
// Exclusive and applied both ways: a payload of 3999 bytes passes, while one of 4000 ends the
// connection.
constexpr int kStreamPayloadLimit = 4000;
constexpr int kDatagramPayloadLimit = 1300;
// No UDP datagram is longer, so a buffer of this size never cuts one short.
constexpr size_t kLongestDatagram = 65535;
constexpr std::chrono::milliseconds kSendPause{1};

} // namespace

/// A connected, blocking socket. Once it is open, plain sends and receives serve TCP and UDP alike, and Asio lets one
/// thread send, one receive and a third shut it down.
struct ThreadedSocket::Inner {
    using Protocol = asio::generic::datagram_protocol;

    // Throws when any step fails. Connect catches that, and no half-open socket is left behind.
    Inner(const Kind& kind, const asio::ip::tcp::endpoint& server) {
        const int family = server.protocol().family();
        if (kind.datagrams) {
            socket.open(Protocol(family, IPPROTO_UDP));
        } else {
            // The generic protocol would open a datagram socket by itself, so the TCP descriptor
            // is opened as a stream and its ownership passed on by release. Since Asio treats it
            // as a datagram socket from then on, the peer's closing shows as a receive of 0 bytes
            // and not as an end-of-file error.
            asio::ip::tcp::socket stream(context, server.protocol());
            stream.set_option(asio::ip::tcp::no_delay(true));
            socket.assign(Protocol(family, IPPROTO_TCP), stream.release());
        }
        socket.set_option(asio::socket_base::send_buffer_size(kSendBufferBytes));
        socket.set_option(asio::socket_base::receive_buffer_size(kind.receiveBufferBytes));
        // For UDP this sends nothing. It fixes the peer, which lets plain sends work and drops
        // datagrams from other addresses.
        socket.connect(Protocol::endpoint(server));
    }

    // Declared before the socket, which needs it alive both when it is built and when it is
    // destroyed. Nothing runs it, as blocking calls do not need that.
    asio::io_context context;
    Protocol::socket socket{context};
};

ThreadedSocket::ThreadedSocket(const Kind& kind) : kind_(kind) {}
// Defined here because the unique_ptr needs the complete Inner to delete it. The threads must be
// joined by now: destroying a joinable std::thread ends the program.
ThreadedSocket::~ThreadedSocket() = default;

bool ThreadedSocket::Startup(const std::string& ip, int port) {
    // A failed Connect leaves _inner_socket null, so the caller may try again. After Terminal,
    // even one called before any start, every attempt returns false.
    if (_inner_socket || !_thread_running || !Connect(ip, port)) return false;
    t_send = std::thread(&ThreadedSocket::SendLoop, this);
    t_recv = std::thread(&ThreadedSocket::ReceiveLoop, this);
    Log::Info("[NetWork]:{} Thread Open", kind_.threads);
    return true;
}

bool ThreadedSocket::Connect(const std::string& ip, int port) {
    if (port == 0 || ip.empty()) return false;
    Log::Info("connect battle {} {}:{}", kind_.server, ip, port);
    try {
        asio::ip::address address;
        auto family = asio::ip::tcp::v4();
        Logic::Utils::IPV4ToIPV6(ip, address, family);
        // The endpoint takes a 16-bit port, so without this test 65537 would silently become port
        // 1.
        if (!std::in_range<uint16_t>(port)) throw std::out_of_range("No such port");
        // Read before the threads exist, so they share the keys without a lock. A malformed key
        // setting throws here and the connection fails before a socket is opened.
        scrambler_ = XOREncrypt::FromSettings();
        _inner_socket = std::make_unique<Inner>(kind_, asio::ip::tcp::endpoint(address, port));
        isConnected = true;
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
    return isConnected;
}

void ThreadedSocket::AddSendMsg(MsgStreamPtr message) {
    // A message posted before the connection is up or after it has ended is dropped without
    // notice.
    if (IsRunning()) _sendQueue.Enqueue(std::move(message));
}

void ThreadedSocket::Terminal() {
    // The exchange lets just the first call through, so the destructor may follow an explicit
    // Terminal. Neither worker thread may call this, since it would join itself.
    if (!_thread_running.exchange(false)) return;
    isConnected = false;
    // Without a socket no threads were started, and joining them would throw.
    if (!_inner_socket) return;

    Log::Info("[NetWork]:{} Thread Terminal", kind_.threads);
    std::error_code ignored;
    _inner_socket->socket.shutdown(asio::socket_base::shutdown_both, ignored); // Wakes the blocked threads.
    // Both loops may still be inside a socket call, so the socket is freed only after they have
    // returned.
    t_send.join();
    t_recv.join();
    _inner_socket.reset();
}

void ThreadedSocket::SendLoop() {
    try {
        while (IsRunning()) {
            const MsgStreamPtr message = _sendQueue.Dequeue();
            // An empty queue costs a 1 ms sleep instead of a busy loop. Datagrams are also paced,
            // at most one per pause, while waiting TCP messages go out back to back.
            if (!message || kind_.datagrams) std::this_thread::sleep_for(kSendPause);
            if (message) Send(message->Buffer().Message());
        }
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
    // This makes the receiving loop stop at its next test, but a receive that is already blocked
    // waits on until bytes arrive or Terminal shuts the socket down.
    isConnected = false;
    _sendQueue.Clear();
    Log::Info("[NetWork]:{} Send Thread Close", kind_.threads);
}

void ThreadedSocket::Send(Logic::ByteSpan payload) {
    const int32_t length = Count(payload);
    if (length >= kind_.MAX_VALID_BUFFER_LEN) {
        Log::Error("TcpSocket error send buffer overfollow 0x1  ");
        return Disconnected();
    }

    Logic::Bytes frame(kHeadBytes + length);
    // The length is written unscrambled in the machine's own byte order, and TcpSocket::Receive
    // reads it the same way.
    std::memcpy(frame.data(), &length, kHeadBytes);
    std::ranges::copy(payload, frame.begin() + kHeadBytes);
    // The second argument is where to stop, not how many bytes to change. For a payload of 10 the
    // frame has 14 bytes, and those at 4 to 13 are scrambled with the pattern starting at the
    // payload's first byte, as Decrypt expects.
    scrambler_.Encrypt(frame, Count(frame), kHeadBytes);
    // A stream may take part of the frame: if 6 of 14 bytes go, the next send starts at byte 6.
    for (size_t sent = 0; sent < frame.size();) sent += _inner_socket->socket.send(asio::buffer(frame) + sent);
}

void ThreadedSocket::ReceiveLoop() {
    try {
        while (IsRunning()) {
            MsgStreamPtr message = Receive();
            // Null does not end the loop by itself. It stands for an ignored message or for a
            // failure that has already lowered isConnected. Pings are handled on this thread and
            // never reach PickOneMsg.
            if (message && !HandlePing(*message)) _recvQueue.Enqueue(std::move(message));
        }
    } catch (const std::system_error& error) {
        const std::error_code code = error.code();
        Log::Info("{}:{}   {}  {}  {}", kind_.errors, error.what(), code.value(), code.value(), code.message());
    } catch (const std::exception& error) {
        Log::Info("{}:{}", kind_.errors, error.what());
    }
    isConnected = false;
    // Messages that the game has not picked yet are lost when the connection ends.
    _recvQueue.Clear();
    Log::Info("[NetWork]:{} Recv Thread Close", kind_.threads);
}

size_t ThreadedSocket::ReadSome(std::span<uint8_t> into) {
    return _inner_socket->socket.receive(asio::buffer(into.data(), into.size()));
}

TcpSocket::TcpSocket() : ThreadedSocket({false, kStreamPayloadLimit, 16384, "server", "Socket", "TcpSocket"}) {}

MsgStreamPtr TcpSocket::Receive() {
    int32_t length = 0;
    if (!ReadExactly({reinterpret_cast<uint8_t*>(&length), kHeadBytes}))
        return Fail("socket read faild 4 server disconnected");
    // The length is checked before anything is allocated, so a corrupt header cannot size the
    // buffer.
    if (length >= kStreamPayloadLimit) return Fail("TcpSocket error send buffer overfollow 0x2  ");
    if (length < 0) return Fail("socket read faild 2");
    // An empty message is skipped and the connection kept, since the marker test below needs a
    // first byte.
    if (length == 0) return nullptr;

    Logic::Bytes payload = Base::MemoryPool::Alloc(length);
    if (!ReadExactly(std::span(payload).first(length))) return Fail("socket read faild 2");
    scrambler_.Decrypt(payload, length);
    // The marker shows that framing and key both fit. After a mismatch the start of the next
    // message is unknown, so the connection ends.
    if (payload.front() == MsgStream::kMarker) return MsgStream::Create(std::move(payload), length);
    return Fail(
        fmt::format("****************** unexp bytes headdrer={0} len={1} read_len={1}", payload.front(), length));
}

// TCP keeps no message borders, so even the 4-byte head may come in pieces. False means that the
// stream ended first.
bool TcpSocket::ReadExactly(std::span<uint8_t> into) {
    while (!into.empty()) {
        const size_t count = ReadSome(into);
        if (count == 0) return false;
        into = into.subspan(count);
    }
    return true;
}

std::nullptr_t TcpSocket::Fail(std::string_view why) {
    // Tested before Disconnected, which would make IsRunning false and silence the log.
    if (IsRunning()) Log::Error("{}", why);
    Disconnected();
    return nullptr;
}

UdpSocket::UdpSocket()
    : ThreadedSocket({true, kDatagramPayloadLimit, 32768, "udp-server", "UdpSocket", "UdpSocket"}),
      datagram_(kLongestDatagram) {}

// A datagram knows its own length, so the one that it claims is ignored.
MsgStreamPtr UdpSocket::Receive() {
    // A datagram of 20 bytes carries 16 of payload. One of 4 or fewer, or the 0 that a shutdown
    // gives, yields null without ending the connection.
    const int length = static_cast<int>(ReadSome(datagram_)) - kHeadBytes;
    if (length <= 0) return nullptr;

    Logic::Bytes payload = Base::MemoryPool::Alloc(length);
    // The receive buffer is reused for the next datagram, so the message gets its own copy.
    std::copy_n(datagram_.begin() + kHeadBytes, length, payload.begin());
    scrambler_.Decrypt(payload, length);
    _IsConnected = true;
    return MsgStream::Create(std::move(payload), length);
}
