#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "protocol/Login.pb.h"
#include "server/ServerLimits.h"
#include "server/transport/Connection.h"

namespace server {

class Accounts;
class Ledger;
class LoginKeys;
struct ServerOptions;

/// Answers one login a connection: checks version and password, and sends the client on to the gate with a key.
/// An address that keeps giving wrong passwords waits longer for each answer, and makes few new accounts. Wrong
/// passwords are answered only within one allowance for the whole server, so that many addresses together guess no
/// faster than a few; a right one is answered at once.
class Realm final : public ConnectionHandler {
public:
    /// An address that was refused nothing for this long starts afresh.
    static constexpr double kForgetSeconds = 15 * 60;

    /// New accounts take from their allowance in `allowances`.
    Realm(const ServerOptions& options, const engine::Clock& clock, Accounts& accounts, LoginKeys& keys,
          uint16_t gatePort, Ledger& allowances);

    void OnMessage(Connection& connection, const NetMessage& message) override;
    /// Answers the logins whose wait is over.
    void Update();

private:
    struct Waiting {
        std::shared_ptr<Connection> connection;
        C2R_Login login;
    };
    /// An address that was refused lately, counted as the other limits of each address count it
    /// (`Connection::Origin`), so that the hosts of one IPv6 /64 share one back-off.
    struct Suspect {
        int refusals = 0;
        int wrongPasswords = 0;
        double lastRefusal = 0;
        /// No login from the address is answered before.
        double nextAnswer = 0;
        std::deque<Waiting> waiting;
    };

    /// False, with nothing sent, for a wrong password while the server's allowance of them is spent.
    bool Answer(Connection& connection, const C2R_Login& login);
    /// Spends one of the wrong answers that the whole server may give, if one is left.
    bool TakeWrongAnswer();
    /// Keeps the login for `Update` to answer in turn after those that wait already.
    void Hold(Suspect& suspect, Connection& connection, const C2R_Login& login);
    /// 0, or why the login is refused.
    int Check(const C2R_Login& login, const std::string& origin);
    void Refused(const std::string& origin, int result);

    const std::string password_;
    const std::string placeholderName_;
    const ServerLimits limits_;
    const engine::Clock& clock_;
    Accounts& accounts_;
    LoginKeys& keys_;
    uint16_t gatePort_;
    Ledger& allowances_;
    /// Wrong passwords the whole server may still answer now, refilled at a steady pace, and when that was counted.
    double wrongAnswersLeft_;
    double wrongAnswersCountedAt_;
    /// By origin.
    std::map<std::string, Suspect, std::less<>> suspects_;
    bool toldOfFullStore_ = false;
};

} // namespace server
