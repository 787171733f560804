/*
 * Checks the table that says how often each kind of request is taken, from the sorting of messages
 * into kinds to the spending of shares and the host's settings. KindOf picks a row, a Ledger
 * spends that row's account and address shares against a clock moved by hand, and
 * ServerLimits::Read replaces rows from settings. The last test also starts a server, to show that
 * a bad setting is refused there too.
 */
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "protocol/BrocastType.h"
#include "protocol/Login.pb.h"
#include "protocol/Match.pb.h"
#include "protocol/OuterOpcode.h"
#include "protocol/Packet.h"
#include "server/Server.h"
#include "server/ServerLimits.h"
#include "server/transport/Ledger.h"
#include "server/transport/Requests.h"

namespace server {
namespace {

TEST(AllowancesTest, EveryMessageAClientSendsAndEveryEventTheServerTakesHasARowOfItsOwn) {
    int walked = 0;
    // The bound is strict because a uint16_t wraps from 65535 to 0: with <= the loop would not
    // end.
    for (uint16_t opcode = 0; opcode < UINT16_MAX; ++opcode) {
        const auto message = protocol::NewMessage(static_cast<OuterOpcode>(opcode));
        // Opcodes with no message are passed over, and so are messages whose names do not start
        // with C2.
        if (!message || !protocol::NameOf(*message).starts_with("C2")) continue;
        ++walked;
        EXPECT_NE(KindOf(*message), RequestKind::Unlisted) << protocol::NameOf(*message);
    }
    // Guards against a walk that finds next to nothing and so passes without having checked much.
    EXPECT_GT(walked, 40);

    // The packet holds a code and no fields, so the kind has to be found from the code alone.
    const auto envelope = [](BrocastType code) {
        MPC2C_Brocast message;
        message.set_info(Packet(code).CloneBytes());
        return message;
    };
    // clang-format off
#define RECEIPT(...)
#define IGNORED
// These two turn the request column of the event list into a constant: true for events the server
// takes from clients, false for its own.
#define REQUEST(...) true
#define SERVERS_OWN false
// Expands to one block of checks for each EVENT in the included list, so a new event is checked
// without a change here. An event that is taken must have a row of its own name, placed in the
// match; any other falls back to the row of the message that carries it.
#define EVENT(event, code, request, fields, receipt, taken)                                                             \
    {                                                                                                                  \
        const RequestKind kind = KindOf(envelope(BrocastType::event));                                                 \
        const AllowanceRow& row = AllowanceRows()[static_cast<size_t>(kind)];                                          \
        if (taken) EXPECT_EQ(row.name, #event); else EXPECT_EQ(kind, RequestKind::MPC2C_Brocast) << #event;             \
        if (taken) EXPECT_EQ(row.place, Place::Match);                                                                 \
    }
#include "protocol/BrocastType.def"
#undef EVENT
#undef SERVERS_OWN
#undef REQUEST
#undef IGNORED
#undef RECEIPT
    // clang-format on
    EXPECT_EQ(KindOf(MPC2C_Brocast()), RequestKind::MPC2C_Brocast) << "a body too short for a code";
    EXPECT_EQ(KindOf(R2C_Login()), RequestKind::Unlisted) << "what only the server sends";
    // A share comes back at its burst over its seconds, so one that counts needs seconds above
    // zero. The account's share may be left out, but not the address's, which is what counts
    // before a login.
    for (const AllowanceRow& row : AllowanceRows()) {
        EXPECT_TRUE(!row.allowance.account.Counts() || row.allowance.account.seconds > 0) << row.name;
        EXPECT_TRUE(row.allowance.address.Counts()) << row.name << ": every kind counts by address";
    }
}

TEST(AllowancesTest, EachAccountAndEachAddressSpendsItsOwnShareWhichComesBackAtItsPace) {
    engine::ManualClock clock;
    Allowances allowances = DefaultAllowances();
    // The account's share comes first, 3 in 30 s, then the address's, 5 in 10 s.
    allowances[static_cast<size_t>(RequestKind::SyncChat)] = {{3, 30}, {5, 10}};
    Ledger ledger(clock, allowances);
    const auto spend = [&](AccountId account, std::string_view host, int tries) {
        int taken = 0;
        for (int i = 0; i < tries; ++i) taken += ledger.Take(RequestKind::SyncChat, account, host) ? 1 : 0;
        return taken;
    };
    EXPECT_EQ(spend(1, "10.0.0.1", 10), 3) << "the account's burst";
    // The first account took 3 of the address's 5. Its seven refused tries cost the address
    // nothing, or there would not be 2 left here.
    EXPECT_EQ(spend(2, "10.0.0.1", 10), 2) << "what the address has left";
    EXPECT_EQ(spend(3, "10.0.0.2", 10), 3) << "another address";
    EXPECT_EQ(spend(kNoAccount, "10.0.0.3", 10), 5) << "an address alone, before a login";

    clock.Advance(10);
    // Ten seconds give the account 3 / 30 × 10 = 1, while the address is full again, so the
    // account sets the limit.
    EXPECT_EQ(spend(1, "10.0.0.1", 10), 1) << "a third of the account's burst in a third of its seconds";
    clock.Advance(3600);
    EXPECT_EQ(spend(1, "10.0.0.1", 10), 3) << "never more than the burst";

    // The line above spent the account's whole burst, so this kind is refused while a FailedJoin
    // just counted leaves its own kind open.
    EXPECT_FALSE(ledger.Allows(RequestKind::SyncChat, 1, "10.0.0.1"));
    ledger.Count(RequestKind::FailedJoin, 1, "10.0.0.1");
    EXPECT_TRUE(ledger.Allows(RequestKind::FailedJoin, 1, "10.0.0.1")) << "each kind apart";
}

TEST(AllowancesTest, TheHostSetsAnyRowByNameAndAMisspeltOrBadSettingStopsTheStart) {
    struct Case {
        const char* name;
        const char* value;
        const char* refusal; ///< Empty when the setting is taken.
    };
    // clang-format off
    const Case cases[] = {
        {"SyncChat",          "4/8 40/8",   ""},
        {"SyncChat",          " - 40/8 ",   ""},
        {"walkSpeed",         "6",          ""},
        {"language",          "en",         ""},
        {"SyncChatt",         "4/8 40/8",   "There is no setting \"SyncChatt\""},
        {"newAccountsPerHour", "0",         "must be a number of at least 1"},
        {"SyncChat",          "4/8",        "must be two shares"},
        {"SyncChat",          "4/0 40/8",   "must be two shares"},
        {"SyncChat",          "-4/8 40/8",  "must be two shares"},
        {"SyncChat",          "4/8 nan/8",  "must be two shares"},
        {"SyncChat",          "4 8 40 8",   "must be two shares"},
        {"SyncChat",          "true",       "must be two shares"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value);
        // Each case starts from the shipped settings, so a refused value can't spoil the next
        // case.
        engine::Settings settings = engine::Settings::Shipped();
        settings.Set(c.name, c.value);
        ServerLimits limits;
        if (*c.refusal) {
            // Set stands outside the check, so a bad name or value has to be refused by Read, not
            // when it is stored.
            EXPECT_THAT([&] { limits.Read(settings); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.refusal)));
            continue;
        }
        limits.Read(settings);
        // The row is written back as text in the form that hosts use, so it equals the value
        // without its outer spaces: " - 40/8 " comes back as "- 40/8".
        if (std::string_view(c.name) == "SyncChat") {
            EXPECT_EQ(ToString(limits.AllowanceOf(RequestKind::SyncChat)), engine::Trim(c.value));
        }
    }

    // The hour's counts that hosts set before every request had its allowance still set their rows.
    engine::Settings older = engine::Settings::Shipped();
    older.Set("newAccountsPerHour", "60");
    older.Set("failedJoinsPerHour", "12");
    ServerLimits limits;
    limits.Read(older);
    // The old account count sets the address's share alone, while the old count of failed joins
    // sets both shares.
    EXPECT_EQ(ToString(limits.AllowanceOf(RequestKind::NewAccount)), "- 60/3600");
    EXPECT_EQ(ToString(limits.AllowanceOf(RequestKind::FailedJoin)), "12/3600 12/3600");

    engine::ManualClock clock;
    ServerOptions options;
    options.settings.Set("SyncChatt", "4/8 40/8");
    EXPECT_THROW(Server(std::move(options), clock), std::runtime_error) << "refused at the start";
}

} // namespace
} // namespace server
