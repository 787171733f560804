#pragma once

#include <span>
#include <string>

#include "server/transport/Requests.h"

namespace engine {
class Settings;
}

namespace server {

/// What the server grants one address or one account, so that nobody can take what the others need. A setting of the
/// same name overrides each.
struct ServerLimits {
    /// On each port, at most; fewer when the system allows fewer open files.
    int connectionsPerPort = 1100;
    /// On each port. Friends behind one router share an address.
    int connectionsPerAddress = 40;
    /// Of each port's connections, these are only for an address that holds none there.
    int connectionsKeptFree = 10;
    /// A connection that has not made its first request by then is closed.
    double admissionSeconds = 5;

    /// Of the configuration server, which has few threads.
    int httpConnectionsPerAddress = 8;
    /// Of each read or write of an HTTP request, and of the whole request.
    double httpPatienceSeconds = 2;
    double httpRequestSeconds = 5;

    /// Wrong realm passwords that one address is answered at once; after them each waits twice as long as the last,
    /// up to the longest wait, which stays below the client's patience.
    int realmFreeFailures = 5;
    double realmLongestWaitSeconds = 8;
    /// Between two moves of one account's place, so that a few queries from made-up places cannot pin anybody down.
    double nearbyMoveSeconds = 300;

    // How far a position sample is believed. A move beyond them is cut to what they allow, and ranges are judged from
    // where the player was let to go.
    /// The fastest walk, in units a second, before any aura of speed.
    double walkSpeed = 4;
    /// How long a move may have been on its way, or held back, beyond the time between samples.
    double moveBurstSeconds = 1;
    /// In units, for collisions that push a body and for rounding.
    double pushSlack = 1;
    /// In units beyond a kill, report or use range, since positions lag behind the players by a sample or two.
    double rangeSlack = 1.5;

    /// How far the time of a voice room entry may stand from the server's clock, either way.
    double voiceEntrySeconds = 60;

    /// What each kind of request may cost, by the rows of `transport/Allowances.def`, which settings of their names
    /// override.
    Allowances allowances = DefaultAllowances();

    Allowance& AllowanceOf(RequestKind kind) { return allowances[static_cast<size_t>(kind)]; }
    // Limits that many addresses together cannot get round.
    /// Of each port's connections, at most so many may be yet to be admitted, which a login waits for; the next takes
    /// the place of the oldest of them.
    int newcomerConnections = 100;
    /// Of the configuration server, from all addresses together; the next takes the place of the oldest of those
    /// still sending their request.
    int httpConnections = 256;
    /// Wrong realm passwords answered in a minute, from all addresses together; a quarter of them at once.
    double realmWrongAnswersPerMinute = 100;

    /// Overrides each limit that `settings` holds. Throws `std::runtime_error` for a value below the least that makes
    /// sense (0 for what is kept free and for the slacks, else 1), for an allowance it cannot read, and for a setting
    /// that names no limit, no allowance and nothing that the game ships with, so that a misspelt one is not lost.
    /// `alsoKnown` are the other names that the server takes.
    void Read(const engine::Settings& settings, std::span<const std::string> alsoKnown = {});
};

} // namespace server
