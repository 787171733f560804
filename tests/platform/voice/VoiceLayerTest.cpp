/*
 * Runs three voice clients against a real relay over a local socket, with tone generators for
 * microphones and tapes for speakers. One poll handler drives the network, the relay and the
 * clients, so nothing moves unless the test runs time. Each user has a pitch of its own, and the
 * seconds of that pitch on a tape tell who was heard. Finished requests queue up as outcomes,
 * which the tests take in order of completion.
 */
#include "engine/Application.h"
#include "engine/base/Files.h"
#include "platform/voice/VoiceMessages.h"
#include "platform/voice/VoiceRoom.h"
#include "protocol/FrameSocket.h"
#include "server/transport/Network.h"
#include "server/voice/VoiceRelay.h"
#include "support/RuntimeTest.h"
#include "support/ToneDevices.h"

using namespace engine;
using testing::ElementsAre;
using voice::Result;

namespace {

/// Clients of the voice layer and a relay. Users 1 to 9 sit in room 7, and 10 to 19 in room 8.
class VoiceLayerTest : public RuntimeTest {
protected:
    struct User {
        explicit User(double hertz) : devices(hertz) {}

        ToneDevices devices;
        voice::VoiceRoom room{devices};
        voice::VoiceMessages messages{devices};
    };
    struct Outcome {
        Result result;
        std::string fileId;
    };

    VoiceLayerTest() {
        Application::OnPoll().Add(Action::Unowned([this] {
            // A test may drop the network to play a dead relay, so both uses ask for it first. The
            // relay updates between the poll and the flush, and the clients come after.
            if (network) network->Poll();
            relay.Update();
            if (network) network->Flush();
            for (User* user : {&ann, &bob, &cat}) {
                user->room.Poll();
                user->messages.Poll();
            }
        }));
    }

    Result Enter(User& user, const std::string& room, const std::string& id) {
        return Enter(user, {appId, room, id}, KeyOf(id));
    }
    // Waits for the answer before returning. Await takes the oldest outcome, so one left unread by
    // an earlier request would be mistaken for this answer.
    Result Enter(User& user, const protocol::VoiceIdentity& identity, const std::string& signedWith) {
        user.room.EnableMic(true);
        user.room.EnableSpeaker(true);
        user.room.Enter(address, identity, signedWith, Callback<Result>::Unowned([this](Result r) { Note(r); }));
        return Await().result;
    }
    void SignIn(User& user, const std::string& id) {
        // The id is captured by value because the buffer is built whenever the messages ask for
        // it, which may be after this method has returned.
        user.messages.SignIn(address, [this, id] { return protocol::BuildAuthBuffer({appId, "", id}, KeyOf(id)); });
    }

    void Note(Result result, std::string fileId = "") { outcomes.push_back({result, std::move(fileId)}); }
    voice::VoiceMessages::Done Done() {
        return voice::VoiceMessages::Done::Unowned([this](Result result, const std::string&) { Note(result); });
    }
    voice::VoiceMessages::Transferred Transferred() {
        return voice::VoiceMessages::Transferred::Unowned(
            [this](Result result, const std::string&, const std::string& fileId) { Note(result, fileId); });
    }
    // Takes one outcome and leaves later ones for the next call. The limit of 40 has to exceed the
    // longest message, which takes about 30 seconds to record and as long to play. A timeout
    // throws, since there is no result to return.
    Outcome Await() {
        if (!RunUntil([&] { return !outcomes.empty(); }, 40)) throw std::runtime_error("The request never completed");
        const Outcome first = outcomes.front();
        outcomes.pop_front();
        return first;
    }
    std::string File(const char* name) const { return folder.Path() / name; }

    /// Lets a change settle, then tapes a second.
    void Listen() {
        RunFor(1);
        for (User* user : {&ann, &bob, &cat}) user->devices.tape.clear();
        RunFor(1);
    }

    /// What the gate would give the user at login.
    std::string KeyOf(const std::string& id) const { return protocol::VoiceKeyOf(kSecret, id); }

    static constexpr char kSecret[] = "the relay's own";
    const std::string appId = options.settings.Get(protocol::kVoiceAppIdSetting);
    // The relay gets the secret in a copy of the settings, so the clients' own options do not have
    // it. The members from here on are built in order: the relay needs these settings, and the
    // address needs both the network and the relay.
    const Settings relaySettings = [this] {
        Settings settings = options.settings;
        settings.Set(protocol::kVoiceSecretSetting, kSecret);
        return settings;
    }();
    bool matchOver = false;
    // Gives the room where a user has a seat: user 2 gets 7 + 2 / 10 = 7, user 10 gets 8, and user
    // 20 gets none. Once matchOver is set nobody has a seat.
    server::VoiceRelay relay{relaySettings, clock, [this](int64_t user) {
                                 return user < 20 && !matchOver ? std::optional<int64_t>(7 + user / 10) : std::nullopt;
                             }};
    std::optional<server::Network> network{std::in_place, "127.0.0.1", clock};
    std::string address = fmt::format("127.0.0.1:{}", network->Listen(relay));
    User ann{300}, bob{500}, cat{700};
    std::deque<Outcome> outcomes;
};

TEST_F(VoiceLayerTest, ARoomCarriesEachVoiceToItsOtherMembersOnly) {
    ASSERT_EQ(Enter(ann, "7", "1"), Result::Ok);
    ASSERT_EQ(Enter(bob, "7", "2"), Result::Ok);
    ASSERT_EQ(Enter(cat, "8", "10"), Result::Ok);
    Listen();
    EXPECT_NEAR(ann.devices.SecondsOf(500), 1, 0.03);
    EXPECT_NEAR(bob.devices.SecondsOf(300), 1, 0.03);
    // Ann must hear neither her own 300 Hz nor Cat's 700 Hz from the other room.
    EXPECT_EQ(ann.devices.SecondsOf(300) + ann.devices.SecondsOf(700), 0);
    EXPECT_TRUE(cat.devices.tape.empty());
    EXPECT_GT(ann.room.MicLevel(), 50);

    ann.room.AddToBlackList("2");
    Listen();
    EXPECT_TRUE(ann.devices.tape.empty());
    ASSERT_EQ(Enter(ann, "7", "1"), Result::Ok);
    // Cat comes back as user 3, because user 10 has its seat in room 8 and would be refused here.
    ASSERT_EQ(Enter(cat, "7", "3"), Result::Ok);
    Listen();
    EXPECT_GT(ann.devices.SecondsOf(500), 0.9) << "leaving clears the black list";
    EXPECT_GT(ann.devices.SecondsOf(700), 0.9) << "two voices mix";

    // With every seat gone, the relay has 1.1 seconds to put Ann out, and her microphone must
    // close with the room.
    matchOver = true;
    RunFor(1.1);
    EXPECT_FALSE(ann.room.IsEntered());
    EXPECT_EQ(ann.devices.openMicrophones, 0);
}

TEST_F(VoiceLayerTest, SpeakingIsReportedOnceForEachStretchOfSound) {
    // Both start silent, so that entering the room makes no event of its own.
    ann.devices.hertz = bob.devices.hertz = 0;
    std::vector<std::string> events;
    ann.room.onSpeaking = Callback<std::string, bool>::Unowned(
        [&](const std::string& id, bool speaking) { events.push_back(id + (speaking ? " starts" : " stops")); });
    Enter(ann, "7", "1");
    Enter(bob, "7", "2");
    // Bob's first step keeps him silent and must add nothing. The other four steps each switch one
    // voice on or off and give one event, and Ann's own voice is reported to her as well.
    for (const auto& [user, hertz] : {std::pair{&bob, 0}, {&bob, 500}, {&ann, 300}, {&bob, 0}, {&ann, 0}}) {
        user->devices.hertz = hertz;
        RunFor(1);
    }
    EXPECT_THAT(events, ElementsAre("2 starts", "1 starts", "2 stops", "1 stops"));
}

TEST_F(VoiceLayerTest, OnlyASignedUserWithASeatGetsInAndEveryEntryIsAnswered) {
    ASSERT_EQ(Enter(bob, "7", "2"), Result::Ok);
    EXPECT_EQ(Enter(ann, {appId, "7", "1"}, "0123456789abcdef"), Result::Refused);
    EXPECT_EQ(Enter(ann, {appId, "7", "1"}, KeyOf("2")), Result::Refused) << "one player's key signs for no other";
    EXPECT_EQ(Enter(ann, {"5", "7", "1"}, KeyOf("1")), Result::Refused);
    // In turn: a seat in another room, no room, no seat, an id that is no number, zero, and an id
    // that Bob is using. The seat rule alone would let user 0 into room 7, so that refusal has to
    // come from elsewhere.
    for (const auto& [room, id] : {std::pair{"8", "1"}, {"", "1"}, {"7", "20"}, {"7", "x"}, {"7", "0"}, {"7", "2"}}) {
        EXPECT_EQ(Enter(ann, room, id), Result::Refused) << room << ' ' << id;
    }
    EXPECT_TRUE(bob.room.IsEntered());

    // Port 0 lets the system choose a free port. This acceptor listens but is never polled, so a
    // client that connects gets no answer.
    const protocol::FrameAcceptor silent({"127.0.0.1", 0});
    network.reset();
    // The three cases are a port just closed, a listener that stays silent and text that is no
    // address. The list holds a copy of the address, because the loop overwrites the member.
    for (const std::string& nowhere : {std::string(address), fmt::format("127.0.0.1:{}", silent.Port()), {"junk"}}) {
        address = nowhere;
        EXPECT_EQ(Enter(ann, "7", "1"), Result::Unreachable) << address;
    }
    EXPECT_EQ(ann.devices.openMicrophones, 0);
}

TEST_F(VoiceLayerTest, TheLongestMessageTravelsWholeAndEachRequestGetsItsOwnAnswer) {
    SignIn(ann, "1");
    SignIn(bob, "2");
    SignIn(cat, "10");
    // Nothing stops the recording, so it runs to its full length, which the playback at the end
    // measures as 30 seconds.
    ann.messages.StartRecording(File("said"), Done());
    ASSERT_EQ(Await().result, Result::Ok) << "it ends by itself";
    ann.messages.Upload(File("said"), Transferred());
    const std::string fileId = Await().fileId;

    // Both downloads are under way together. The first names a path instead of an id, and its
    // failure must neither hold up nor replace the answer to the second.
    bob.messages.Download("../said", File("stolen"), Transferred());
    bob.messages.Download(fileId, File("heard"), Transferred());
    EXPECT_EQ(Await().result, Result::NoSuchFile);
    EXPECT_EQ(Await().result, Result::Ok);
    cat.messages.Download(fileId, File("stolen"), Transferred());
    EXPECT_EQ(Await().result, Result::NoSuchFile) << "from another match";
    EXPECT_FALSE(std::filesystem::exists(File("stolen")));

    bob.messages.Play(File("heard"), Done());
    EXPECT_EQ(Await().result, Result::Ok);
    EXPECT_NEAR(bob.devices.SecondsOf(300), 30, 0.2);
}

TEST_F(VoiceLayerTest, AMessageRequestThatCannotBeServedCompletesWithAnError) {
    SignIn(ann, "1");
    WriteFile(File("secret"), "not a voice message");
    ann.messages.Upload(File("secret"), Transferred());
    EXPECT_EQ(Await().result, Result::BadFile);
    ann.messages.Play(File("secret"), Done());
    EXPECT_EQ(Await().result, Result::BadFile);

    ann.devices.openMicrophone = [] { return nullptr; };
    ann.messages.StartRecording(File("said"), Done());
    EXPECT_TRUE(outcomes.empty()) << "only in the poll";
    EXPECT_EQ(Await().result, Result::NoMicrophone);

    // Signing out while the download is pending still completes it, as cancelled. A request made
    // after that is refused.
    ann.messages.Download("id", File("heard"), Transferred());
    ann.messages.SignOut();
    EXPECT_EQ(Await().result, Result::Cancelled);
    ann.messages.Download("id", File("heard"), Transferred());
    EXPECT_EQ(Await().result, Result::Refused);
}

TEST(JitterBuffer, SmoothsBurstsAndNeverFallsFarBehind) {
    voice::JitterBuffer buffer;
    int gaps = 0;
    // Four ticks bring 1 + 0 + 0 + 3 = 4 frames and take 4, so the buffer neither grows nor drains
    // over time. The only gaps allowed are those of the initial delay; a later one would mean that
    // a burst was not smoothed.
    for (int tick = 0; tick < 40; ++tick) {
        const int arriving[] = {1, 0, 0, 3};
        for (int i = 0; i < arriving[tick % 4]; ++i) buffer.Push({});
        gaps += !buffer.Pop();
    }
    EXPECT_EQ(gaps, voice::JitterBuffer::kDelayFrames);

    // The first sample numbers the frame. After 100 frames without a read, the next one out must
    // be past 80, so the buffer has to drop old sound instead of playing it late.
    for (int16_t i = 1; i <= 100; ++i) buffer.Push({i});
    EXPECT_GT(buffer.Pop().value()[0], 80);
}

} // namespace
