#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "protocol/Rooms.pb.h"
#include "protocol/Voice.pb.h"
#include "protocol/VoiceWire.h"
#include "server/ServerTest.h"
#include "server/match/Room.h"

namespace {

using protocol::VoiceResult;

/// A person in a quick match, and the real server's voice relay.
class VoiceEntryTest : public ServerTest {
protected:
    VoiceEntryTest() {
        options.idleBots = true;
        Restart();
        const auto document =
            httplib::Client("127.0.0.1", server->HttpPort()).Get("/ClientConfig/1.02/ClientDynamicConfig_3.json")->body;
        relay = nlohmann::json::parse(document).at("VoiceRelay");
        appId = options.settings.Get(protocol::kVoiceAppIdSetting);
    }

    TestClient Seated(const std::string& device) {
        TestClient person = Login(device);
        person.Send(C2G_StartPreCreateGameMatch());
        for (int i = 0; i < 12; ++i) {
            clock.Advance(0.25);
            server->Poll();
        }
        return person;
    }

    /// Stamped with the server's present, unless `late` says by how much it is behind.
    std::string EntryOf(const TestClient& person, uint64_t sequence, double late = 0) {
        return AuthOf(person, std::to_string(server->RoomOf(person.id)->Id()), sequence, late);
    }

    /// For one upload or download, which names no room.
    std::string TransferOf(const TestClient& person, uint64_t sequence, double late = 0) {
        return AuthOf(person, "", sequence, late);
    }

    std::string AuthOf(const TestClient& person, const std::string& room, uint64_t sequence, double late) {
        const G2C_LoginGate& login = person.gateLogin;
        const int64_t time = clock.UnixMillis() - static_cast<int64_t>(late * 1000);
        return protocol::BuildAuthBuffer({appId, room, std::to_string(person.id), login.voiceticket(), sequence, time},
                                         login.voicekey());
    }

    /// Each on a connection of its own, as a client sends them.
    template <class Request>
    V2C_Answer Transfer(const std::string& auth, const std::string& clipOrFile) {
        TestClient connection = Connect(relay);
        Request request;
        request.set_auth(auth);
        if constexpr (std::is_same_v<Request, C2V_Upload>) {
            request.set_clip(clipOrFile);
        } else {
            request.set_fileid(clipOrFile);
        }
        connection.Send(request);
        return connection.Await<V2C_Answer>();
    }

    /// The relay's answer, and the connection that it answered on.
    std::pair<int, TestClient> Enter(const std::string& auth) {
        TestClient connection = Connect(relay);
        C2V_EnterRoom entry;
        entry.set_auth(auth);
        connection.Send(entry);
        const int result = connection.Await<V2C_Answer>().result();
        return {result, std::move(connection)};
    }

    std::string relay;
    std::string appId;
};

TEST_F(VoiceEntryTest, AnOverheardEntryIsWorthNothingAndTheOwnersOwnReplacesAStaleOne) {
    TestClient ann = Seated("ann");
    ASSERT_NE(server->RoomOf(ann.id), nullptr);
    const std::string first = EntryOf(ann, 1);
    auto [answer, owner] = Enter(first);
    ASSERT_EQ(answer, static_cast<int>(VoiceResult::Ok));

    // Sent again, whether the owner is there or has gone: refused, and the owner stays.
    EXPECT_EQ(Enter(first).first, static_cast<int>(VoiceResult::Refused));
    EXPECT_FALSE(owner.IsClosed());
    owner.Close();
    server->Poll();
    EXPECT_EQ(Enter(first).first, static_cast<int>(VoiceResult::Refused));

    // The owner's next entry gets in, and replaces one that still hangs on.
    auto [second, stale] = Enter(EntryOf(ann, 2));
    EXPECT_EQ(second, static_cast<int>(VoiceResult::Ok));
    EXPECT_EQ(Enter(EntryOf(ann, 3)).first, static_cast<int>(VoiceResult::Ok));
    EXPECT_TRUE(stale.AwaitClose());

    // An entry of an earlier login, even one never sent, is worth nothing after the next login.
    const std::string unsent = EntryOf(ann, 9);
    TestClient again = Login("ann");
    EXPECT_NE(again.gateLogin.voiceticket(), ann.gateLogin.voiceticket());
    EXPECT_EQ(Enter(unsent).first, static_cast<int>(VoiceResult::Refused));
}

TEST_F(VoiceEntryTest, AnEntryIsTakenOnlyWithinTheWindowOfItsSignedTime) {
    TestClient ann = Seated("ann");
    ASSERT_NE(server->RoomOf(ann.id), nullptr);
    EXPECT_NEAR(static_cast<double>(ann.gateLogin.servertime()), static_cast<double>(clock.UnixMillis()), 5'000)
        << "the gate tells its clock at login";

    const double window = server::ServerLimits().voiceEntrySeconds;
    const struct {
        double late;
        VoiceResult answer;
    } cases[] = {
        {window + 1, VoiceResult::Refused},
        {-window - 1, VoiceResult::Refused},
        {window - 1, VoiceResult::Ok},
        {1 - window, VoiceResult::Ok},
        {0, VoiceResult::Ok},
    };
    uint64_t sequence = 0;
    for (const auto& [late, answer] : cases) {
        EXPECT_EQ(Enter(EntryOf(ann, ++sequence, late)).first, static_cast<int>(answer)) << late;
    }

    // A stale entry made fresh by hand no longer matches its signature.
    VoiceAuth stale;
    ASSERT_TRUE(stale.ParseFromString(EntryOf(ann, ++sequence, window + 1)));
    stale.set_time(clock.UnixMillis());
    EXPECT_EQ(Enter(stale.SerializeAsString()).first, static_cast<int>(VoiceResult::Refused));
    EXPECT_EQ(Enter(EntryOf(ann, sequence)).first, static_cast<int>(VoiceResult::Ok)) << "its number was not used up";
}

TEST_F(VoiceEntryTest, EachUploadAndDownloadIsSignedForItselfAndSoonBeforeItIsSent) {
    TestClient ann = Seated("ann");
    ASSERT_NE(server->RoomOf(ann.id), nullptr);
    const auto refused = static_cast<int>(VoiceResult::Refused);

    const std::string upload = TransferOf(ann, 1);
    const V2C_Answer stored = Transfer<C2V_Upload>(upload, "clip");
    ASSERT_EQ(stored.result(), static_cast<int>(VoiceResult::Ok));
    EXPECT_EQ(Transfer<C2V_Upload>(upload, "another clip").result(), refused) << "sent again";
    const std::string unstamped =
        protocol::BuildAuthBuffer({appId, "", std::to_string(ann.id)}, ann.gateLogin.voicekey());
    EXPECT_EQ(Transfer<C2V_Upload>(unstamped, "clip").result(), refused) << "no ticket, number or time";
    const double window = server::ServerLimits().voiceEntrySeconds;
    EXPECT_EQ(Transfer<C2V_Upload>(TransferOf(ann, 2, window + 1), "clip").result(), refused) << "held back";

    const std::string download = TransferOf(ann, 3);
    EXPECT_EQ(Transfer<C2V_Download>(download, stored.fileid()).clip(), "clip");
    EXPECT_EQ(Transfer<C2V_Download>(download, stored.fileid()).result(), refused);

    // Entries count apart from transfers, so that one of each sent together both get in.
    EXPECT_EQ(Enter(EntryOf(ann, 1)).first, static_cast<int>(VoiceResult::Ok));
}

} // namespace
