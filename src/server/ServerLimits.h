#pragma once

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
    /// Made from one address in an hour.
    int newAccountsPerHour = 30;
    /// Joins with a code that finds no room, in an hour, by one account and by one address.
    int failedJoinsPerHour = 30;

    /// Overrides each limit that `settings` holds. Throws `std::runtime_error` for a value that is no positive number.
    void Read(const engine::Settings& settings);
};

} // namespace server
