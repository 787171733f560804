#pragma once

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

/// Runs `body` in a child process that has a network of its own, whose loopback also answers to each of `hosts`
/// (IPv6, each given with its /64), so that a test can speak from many addresses of one IPv6 network as one home's
/// devices do. Nothing it sends leaves the child. Making the network takes the right to make namespaces, which root
/// has and many systems give every user; without it there is no result. Otherwise the result is what `body` returned,
/// or why the child ended without returning.
inline std::optional<std::string> InOwnNetwork(const std::vector<std::string>& hosts,
                                               const std::function<std::string()>& body) {
    constexpr int kNoNamespace = 77;
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "no child";
    if (child == 0) {
        close(pipe[0]);
        const auto write = [&](const std::string& text) {
            for (size_t done = 0; done < text.size();) {
                const ssize_t wrote = ::write(pipe[1], text.data() + done, text.size() - done);
                if (wrote <= 0) break;
                done += static_cast<size_t>(wrote);
            }
        };
        // Root makes the network alone; anyone else takes a user namespace too, in which it keeps its own ids.
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWNET) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) _exit(kNoNamespace);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
            std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
        }
        const int four = socket(AF_INET, SOCK_DGRAM, 0);
        ifreq loopback{};
        std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
        if (ioctl(four, SIOCGIFFLAGS, &loopback) != 0) _exit(kNoNamespace);
        loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
        if (ioctl(four, SIOCSIFFLAGS, &loopback) != 0) _exit(kNoNamespace);
        // As the kernel's `in6_ifreq` has it.
        struct {
            in6_addr address;
            uint32_t prefixLength;
            int interface;
        } added{};
        const int six = socket(AF_INET6, SOCK_DGRAM, 0);
        for (const std::string& host : hosts) {
            added = {.prefixLength = 64, .interface = static_cast<int>(if_nametoindex("lo"))};
            if (inet_pton(AF_INET6, host.c_str(), &added.address) != 1 || ioctl(six, SIOCSIFADDR, &added) != 0) {
                write("cannot add " + host);
                _exit(1);
            }
        }
        close(four);
        close(six);
        try {
            write(body());
        } catch (const std::exception& error) {
            write(std::string("threw: ") + error.what());
        }
        std::fflush(nullptr);
        _exit(0);
    }
    close(pipe[1]);
    std::string told;
    std::array<char, 4096> chunk{};
    for (ssize_t read = 0; (read = ::read(pipe[0], chunk.data(), chunk.size())) > 0;) told.append(chunk.data(), read);
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace) return std::nullopt;
    if (WIFSIGNALED(status)) return told + " (ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return told;
}
