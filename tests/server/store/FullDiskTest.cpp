/*
 * Runs a server whose data folder lies on a small disk, fills that disk and checks what players
 * notice and what survives. Two accounts are made while there is room; then come logins, a rename
 * and a new account without room, and a restart both before and after space is freed. The test is
 * skipped where no disk can be mounted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "protocol/Account.pb.h"
#include "protocol/Version.h"
#include "server/Server.h"
#include "server/TestClient.h"
#include "support/LogCapture.h"
#include "support/SmallDisk.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(FullDisk, KnownPlayersStillLogInNewOnesAreToldWhyAndNothingStoredIsLost) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a disk";
    engine::ManualClock clock;
    // Optional, so that the server can be destroyed and started again on the same folder and
    // clock.
    std::optional<server::Server> server;
    server.emplace(server::ServerOptions{.dataFolder = disk.Path() / "data"}, clock);
    const TestClient::Pump pump = [&] { server->Poll(); };
    const auto login = [&](const std::string& device) {
        return TestClient::LoggedIn(server->RealmAddress(), pump, device);
    };
    const int64_t ann = login("ann").id, bob = login("bob").id;

    LogCapture log;
    disk.Fill();
    for (int i = 0; i < 3; ++i) {
        // Each round logs in at a new time, yet the six logins may leave only one line about a
        // dropped write.
        clock.Advance(60);
        for (const auto& [device, id] : {std::pair{"ann", ann}, std::pair{"bob", bob}}) {
            EXPECT_EQ(login(device).id, id) << device << " at try " << i;
        }
    }
    const auto dropped =
        std::ranges::count_if(log.Lines(), [](auto& line) { return line.find("last login") != line.npos; });
    EXPECT_EQ(dropped, 1) << "the dropped write is logged once";

    // A change that finds no room is not stored, and costs the player no disconnect.
    TestClient annAgain = login("ann");
    C2G_Rename rename;
    rename.set_name("Lost");
    annAgain.Send(rename);
    // The heartbeat follows the rename on the same connection, so an answer shows that the failed
    // write did not end it.
    EXPECT_TRUE(annAgain.Call<G2C_HeartBeat>(C2G_HeartBeat()).IsInitialized()) << "still connected";

    const R2C_Login refused = TestClient(server->RealmAddress(), pump).Call<R2C_Login>(TestClient::LoginOf("cat"));
    EXPECT_EQ(refused.result(), protocol::kNoRoomForNewAccounts);
    EXPECT_TRUE(refused.address().empty());
    EXPECT_THAT(refused.message(), HasSubstr("no room"));

    // Restarted on the full disk, and again once there is room: the accounts are all there.
    server.reset();
    server.emplace(server::ServerOptions{.dataFolder = disk.Path() / "data"}, clock);
    EXPECT_NE(login("ann").player.playerdata().name(), "Lost");
    disk.Free();
    EXPECT_EQ(login("bob").id, bob);
    // The refused login left the device able to get an account later, with an id after those
    // already given.
    EXPECT_GT(login("cat").id, bob);
}

} // namespace
