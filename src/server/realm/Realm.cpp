/*
 * Answers logins with either a refusal or a key and the gate's address, then closes the
 * connection. OnMessage answers on the spot when the origin has no queue and no back-off running;
 * other logins go through Hold into the origin's queue, which Update works off from the front, so
 * it has to be called regularly. Both paths meet in Answer, whose false result means that nothing
 * was sent and the login must stay queued. suspects_ carries the failures, back-off and queue of
 * each origin, while the allowance of wrong answers is shared by them all.
 */
#include "server/realm/Realm.h"

#include <algorithm>
#include <cmath>

#include <sodium.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "protocol/FrameSocket.h"
#include "protocol/Version.h"
#include "server/ServerOptions.h"
#include "server/realm/LoginKeys.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"
#include "server/transport/Ledger.h"

namespace server {
namespace {

constexpr size_t kMaxDeviceIdBytes = 256;
constexpr double kMinute = 60;
/// Of a minute's wrong answers, how many may be given at once.
constexpr double kBurstMinutes = 0.25;
/// After the free failures the first wait, which each further failure doubles.
constexpr double kFirstWaitSeconds = 0.5;

// At 60 wrong answers a minute this gives 15. At 2 a minute the product is 0.5 and is raised to 1,
// because TakeWrongAnswer needs a whole answer and could otherwise never give one.
double WrongAnswersBurst(const ServerLimits& limits) {
    return std::max(1.0, limits.realmWrongAnswersPerMinute * kBurstMinutes);
}

// The sizes must match first, as sodium_memcmp reads a.size() bytes from both. Its running time
// does not depend on where the bytes differ.
bool SameSecret(const std::string& a, const std::string& b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// For the log.
std::string_view WhyRefused(int result) {
    // The default stands for kTooManyNewAccounts, the one other result of Check that reaches
    // Refused.
    switch (result) {
        case protocol::kVersionRefused: return "version";
        case protocol::kWrongRealmPassword: return "password";
        case protocol::kBadDeviceId: return "device id";
        default: return "many new accounts";
    }
}

/// For the player, whose client shows them where it has no words of its own.
std::string_view ReasonFor(int result) {
    switch (result) {
        case protocol::kVersionRefused: return "This server plays another version of the game.";
        case protocol::kWrongRealmPassword: return "The server's password is wrong.";
        case protocol::kBadDeviceId: return "The device id is empty or too long.";
        case protocol::kNoRoomForNewAccounts: return "The server has no room for new players.";
        default: return "Too many new players came from your network; try again in an hour.";
    }
}

} // namespace

Realm::Realm(const ServerOptions& options, const engine::Clock& clock, Accounts& accounts, LoginKeys& keys,
             uint16_t gatePort, Ledger& allowances)
    : password_(options.settings.Get(protocol::kRealmPasswordSetting)),
      placeholderName_(options.settings.Get(protocol::kPlaceholderNameSetting)),
      limits_(options.limits),
      clock_(clock),
      accounts_(accounts),
      keys_(keys),
      gatePort_(gatePort),
      allowances_(allowances),
      wrongAnswersLeft_(WrongAnswersBurst(options.limits)),
      wrongAnswersCountedAt_(clock.Seconds()) {
    // libsodium has to be initialised before LoginKeys draws keys from it. A negative result is a
    // failure; a repeated call returns 1 and passes.
    if (sodium_init() < 0) throw std::runtime_error("cannot start the random source");
}

void Realm::OnMessage(Connection& connection, const NetMessage& message) {
    const auto* login = dynamic_cast<const C2R_Login*>(&message);
    if (!login) throw std::runtime_error(protocol::NameOf(message) + " is no login");

    const auto suspect = suspects_.find(connection.Origin());
    // A login that finds others waiting joins them even when the back-off is over, or it would
    // overtake them.
    if (suspect == suspects_.end() ||
        (suspect->second.waiting.empty() && suspect->second.nextAnswer <= clock_.Seconds())) {
        // A new entry has nextAnswer at 0, so Update tries this login again at each call until the
        // shared allowance has a whole answer.
        if (!Answer(connection, *login)) Hold(suspects_[connection.Origin()], connection, *login);
        return;
    }
    Hold(suspect->second, connection, *login);
}

// Held in turn, so that guesses sent side by side wait as long as guesses sent one after another.
void Realm::Hold(Suspect& held, Connection& connection, const C2R_Login& login) {
    if (std::ssize(held.waiting) >= limits_.connectionsPerAddress)
        throw std::runtime_error("too many of its logins wait");
    const double wait = std::max(0.0, held.nextAnswer - clock_.Seconds());
    const double longest = limits_.realmLongestWaitSeconds;
    // Each login ahead may push the next answer back by up to `longest` when it is refused. With 4
    // seconds left, two logins waiting and a longest wait of 30, this asks for 4 + 30 * 3 = 94
    // seconds.
    connection.Keep(wait + longest * static_cast<double>(held.waiting.size() + 1));
    // The shared pointer keeps the connection alive while it waits, and the login is copied
    // because the message belongs to the caller.
    held.waiting.push_back({connection.shared_from_this(), login});
}

void Realm::Update() {
    const double now = clock_.Seconds();
    for (auto entry = suspects_.begin(); entry != suspects_.end();) {
        auto& [origin, suspect] = *entry;
        // A refusal that starts a back-off moves nextAnswer past `now` and ends the loop, so the
        // next login waits its turn. Refusals within the free failures leave it alone, and several
        // may be answered in one pass.
        while (!suspect.waiting.empty() && suspect.nextAnswer <= now) {
            const Waiting& waiting = suspect.waiting.front();
            try {
                // A closed connection is dropped without an answer. The break skips pop_front, so
                // a login that got no answer keeps its place at the front.
                if (waiting.connection->IsOpen() && !Answer(*waiting.connection, waiting.login)) break;
            } catch (const std::exception& error) {
                // An exception costs this login alone: its connection is closed, it leaves the
                // queue, and the other origins are still served.
                engine::Log::Warning("[Realm] closing a waiting login from {}: {}", origin, error.what());
                waiting.connection->Close();
            }
            suspect.waiting.pop_front();
        }
        if (suspect.waiting.empty() && now - suspect.lastRefusal > kForgetSeconds) {
            // The first refusal was logged when it happened, so a count of one would add nothing.
            if (suspect.refusals > 1)
                engine::Log::Warning("[Realm] refused {} logins from {} in all", suspect.refusals, origin);
            entry = suspects_.erase(entry);
        } else {
            ++entry;
        }
    }
}

bool Realm::TakeWrongAnswer() {
    const double now = clock_.Seconds();
    // Fractions are kept between calls: at 30 a minute, one second adds 0.5, and two such seconds
    // make up one answer.
    const double refill = (now - wrongAnswersCountedAt_) * limits_.realmWrongAnswersPerMinute / kMinute;
    wrongAnswersLeft_ = std::min(WrongAnswersBurst(limits_), wrongAnswersLeft_ + refill);
    wrongAnswersCountedAt_ = now;
    if (wrongAnswersLeft_ < 1) return false;
    wrongAnswersLeft_ -= 1;
    return true;
}

bool Realm::Answer(Connection& connection, const C2R_Login& login) {
    const std::string& origin = connection.Origin();
    R2C_Login reply;
    reply.set_result(Check(login, origin));
    // This comes before Refused, so a wrong password that is held back is not counted until it is
    // really answered. Otherwise each retry from Update would lengthen the back-off.
    if (reply.result() == protocol::kWrongRealmPassword && !TakeWrongAnswer()) return false;
    if (reply.result() == 0) {
        try {
            // The account is found or made before the key is issued, so a full store leaves no key
            // behind.
            reply.set_key(keys_.Issue(accounts_.OfDevice(login.account(), placeholderName_)));
            reply.set_address(protocol::Endpoint{connection.LocalHost(), gatePort_}.ToString());
        } catch (const StoreFull& full) {
            if (!std::exchange(toldOfFullStore_, true))
                engine::Log::Warning("[Realm] refusing new accounts: {}", full.what());
            reply.set_result(protocol::kNoRoomForNewAccounts);
        }
        // The password was right even if the store was full, so the count of wrong ones starts
        // again in both cases.
        if (const auto suspect = suspects_.find(origin); suspect != suspects_.end()) suspect->second.wrongPasswords = 0;
    } else {
        Refused(origin, reply.result());
    }
    if (reply.result() != 0) reply.set_message(std::string(ReasonFor(reply.result())));
    connection.Reply(login, reply);
    connection.Close();
    return true;
}

int Realm::Check(const C2R_Login& login, const std::string& origin) {
    if (login.devversion() != protocol::kVersion) return protocol::kVersionRefused;
    if (!SameSecret(login.password(), password_)) return protocol::kWrongRealmPassword;
    if (login.account().empty() || login.account().size() > kMaxDeviceIdBytes) return protocol::kBadDeviceId;
    // This comes last because Take spends from the allowance: a wrong password or a bad device id
    // costs none of it, and a device that already has an account never reaches Take.
    if (!accounts_.Knows(login.account()) && !allowances_.Take(RequestKind::NewAccount, kNoAccount, origin)) {
        return protocol::kTooManyNewAccounts;
    }
    return 0;
}

/// Logs the first refusal of a burst, and the count of the burst once it is over.
void Realm::Refused(const std::string& origin, int result) {
    Suspect& suspect = suspects_[origin];
    if (++suspect.refusals == 1)
        engine::Log::Warning("[Realm] refused a login from {} for its {}", origin, WhyRefused(result));
    suspect.lastRefusal = clock_.Seconds();
    // Other refusals count for the log and put off forgetting the origin, but they cause no wait.
    if (result != protocol::kWrongRealmPassword) return;

    // With realmFreeFailures at 5, the fourth wrong password gives -1 and no wait, the fifth gives
    // 0 and the first wait, and the sixth gives 1.
    const int beyond = ++suspect.wrongPasswords - limits_.realmFreeFailures;
    if (beyond < 0) return;
    if (beyond == 0) engine::Log::Warning("[Realm] {} keeps giving wrong passwords, so its logins wait", origin);
    // The waits run 0.5, 1, 2, 4 seconds and so on, up to the configured longest; the exponent
    // stops at 30.
    const double wait = std::min(kFirstWaitSeconds * std::exp2(std::min(beyond, 30)), limits_.realmLongestWaitSeconds);
    suspect.nextAnswer = clock_.Seconds() + wait;
}

} // namespace server
