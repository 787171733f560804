#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

/// The bytes that pairs of hexadecimal digits stand for.
inline std::string FromHex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    return bytes;
}

/// Waits for another thread, doing `meanwhile`. False when that takes absurdly long.
inline bool Eventually(const std::function<bool()>& condition, const std::function<void()>& meanwhile = [] {}) {
    for (int tries = 0; tries < 20'000; ++tries, meanwhile()) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

/// A loopback port that speaks bare bytes, over TCP or UDP, to one client.
class BytePeer {
public:
    explicit BytePeer(int type = SOCK_STREAM) : listener_(socket(AF_INET, type, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const timeval patience{.tv_sec = 20};
        setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (bind(listener_, AsAddress(address), size) != 0) throw std::runtime_error("No free port");
        getsockname(listener_, AsAddress(address), &size);
        port_ = ntohs(address.sin_port);
        type == SOCK_STREAM ? listen(listener_, 4) : client_ = dup(listener_);
    }
    ~BytePeer() {
        HangUp();
        close(listener_);
    }

    int Port() const { return port_; }
    void Accept() {
        HangUp();
        if ((client_ = accept(listener_, nullptr, nullptr)) < 0) throw std::runtime_error("Nobody connected");
    }
    void HangUp() { close(std::exchange(client_, -1)); }

    /// That many bytes or one datagram; fewer when the client closes first.
    std::string Read(size_t count) {
        std::string bytes(count, 0);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        bytes.resize(std::max<ssize_t>(recvfrom(client_, bytes.data(), count, MSG_WAITALL, AsAddress(from), &size), 0));
        if (from.sin_port != 0) connect(client_, AsAddress(from), size);
        return bytes;
    }
    void Write(std::string_view bytes) const { send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    static sockaddr* AsAddress(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    int listener_;
    int client_ = -1;
    int port_ = 0;
};
