/*
 * Keeps a set of idle TCP sockets pointed at a server, so a test can see how it treats many peers
 * that never speak. The constructor only lists source address and target pairs; no socket exists
 * until `Reopen` runs. A test calls `Reopen` again and again, and each call replaces the sockets
 * that have ended since the last one.
 */
#pragma once

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/FrameSocket.h"

/// Silent connections from many addresses, 127.0.10.1 and on, each opened again as soon as the server closes it.
class Crowd {
public:
    Crowd(int addresses, int each, const std::vector<std::string>& ports) {
        for (int address = 0; address < addresses; ++address) {
            for (const std::string& port : ports) {
                const protocol::Endpoint remote = protocol::Endpoint::Parse(port);
                for (int i = 0; i < each; ++i)
                    slots_.push_back({fmt::format("127.0.{}.{}", 10 + address / 200, 1 + address % 200), remote});
            }
        }
    }
    ~Crowd() {
        for (const Slot& slot : slots_) close(slot.socket);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    void Reopen() {
        for (Slot& slot : slots_) {
            if (slot.socket >= 0 && !Gone(slot.socket)) continue;
            close(slot.socket);
            ++opened;
            slot.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
            inet_pton(AF_INET, slot.host.c_str(), &local.sin_addr);
            // Port 0 lets the kernel choose the port; the bind is there to fix the source address
            // that the server sees.
            bind(slot.socket, reinterpret_cast<sockaddr*>(&local), sizeof local);
            sockaddr_in remote{
                .sin_family = AF_INET, .sin_port = htons(slot.remote.port), .sin_addr = {}, .sin_zero = {}};
            inet_pton(AF_INET, slot.remote.host.c_str(), &remote.sin_addr);
            connect(slot.socket, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
        }
    }

    /// How many of them are open now.
    int Open() const {
        return static_cast<int>(std::ranges::count_if(slots_, [](const Slot& slot) { return slot.socket >= 0; }));
    }

    /// How many times one was opened.
    int opened = 0;

private:
    struct Slot {
        std::string host;
        protocol::Endpoint remote;
        int socket = -1;
    };

    static bool Gone(int socket) {
        char byte = 0;
        // Peeking leaves data in the queue, and a quiet connection fails with EAGAIN, which counts
        // as still there.
        const ssize_t read = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    std::vector<Slot> slots_;
};
