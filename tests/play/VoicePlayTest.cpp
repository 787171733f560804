/*
 * Measures who hears whom by giving each voice client a tone of its own and counting the seconds
 * of that tone on a tape. The fixture installs such devices for the game, and LendVoice connects a
 * bot to the relay that the game's own server names. The tests then change the match and ask Heard
 * what the game plays, or AmHeardBy whether a peer gets the game's hum. The later ones turn to
 * recorded messages and to microphones that must close when a panel or a match ends.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/TiledMap.h"
#include "engine/physics/Physics.h"
#include "match/actor/MatchLayers.h"
#include "net/battle/BattleServer.h"
#include "net/session/LoginHelper.h"
#include "platform/voice/VoiceMessages.h"
#include "platform/voice/VoiceRoom.h"
#include "server/Server.h"
#include "social/voice/GMESDKHost.h"
#include "social/voice/VoiceChatController.h"
#include "support/LogCapture.h"
#include "support/MeetingTest.h"
#include "support/StagedEvents.h"
#include "support/ToneDevices.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using voice::Result;

namespace {

constexpr double kMyTone = 250;

/// The game hums a tone of its own, and so does each bot that is lent a voice client.
class VoicePlayTest : public MeetingTest {
protected:
    struct Peer {
        // Seat 1 hums at 450, seat 2 at 650 and seat 3 at 850, all apart from the game's 250, so
        // voices mixed on one tape can be told from each other.
        explicit Peer(int seat) : devices(kMyTone + 200 * seat) {}

        // Comes before the room and the messages, which are built on it and must be destroyed
        // before it.
        ToneDevices devices;
        voice::VoiceRoom room{devices};
        voice::VoiceMessages messages{devices};
    };

    VoicePlayTest() {
        voice::Devices::Installed() = mine;
        options.settings[protocol::kVoiceSecretSetting] = kSecret;
    }
    ~VoicePlayTest() override {
        // The client belongs to a base class and would by itself outlive `mine`, because a derived
        // class's members are destroyed first. So the game is ended here, while its devices still
        // exist.
        client.reset();
        voice::Devices::Installed() = voice::Devices::OfThisMachine(); // `mine` goes with the test.
    }

    // With a chatType of 1 LendVoice also takes its peer into the live room. With another value
    // the peer can exchange messages and no more.
    void EnterMatchWith(int chatType, int chatSdk, const std::string& deal) {
        options.deal = deal;
        options.map = "spaceship";
        options.idleBots = true;
        EnterLobby();
        ConfigDyncmicClient::ins.ChatType = chatType;
        ConfigDyncmicClient::ins.ChatSdk = chatSdk;
        StartQuickMatch();
        WaitForPlay();
    }

    std::string ServedDocument() {
        // httplib wants scheme, host and port alone, so the last character of the base address is
        // cut off and the path below brings its own slash.
        httplib::Client http(client->LocalServer().BaseUrl().substr(0, client->LocalServer().BaseUrl().size() - 1));
        return http.Get("/ClientConfig/1.02/ClientDynamicConfig_3.json")->body;
    }

    Peer& LendVoice(int seat) {
        // The seat is passed twice, as the key and as the Peer's argument. A map leaves its
        // entries in place as it grows, so the reference held by the poll below, and by the
        // caller, stays good when more seats are added.
        Peer& peer = peers.try_emplace(seat, seat).first->second;
        // The peer's clients advance only when polled, so they are tied to the application's own
        // poll and move on whenever the driver runs the game.
        Application::OnPoll().Add(Action::Unowned([&peer] {
            peer.room.Poll();
            peer.messages.Poll();
        }));
        const std::string relay = nlohmann::json::parse(ServedDocument())["VoiceRelay"];
        // What the gate would give the bot, had it logged in as a person.
        const std::string key = protocol::VoiceKeyOf(kSecret, std::to_string(Bot(seat)->AccountId()));
        protocol::VoiceIdentity identity{GMESDKHost::ins->APPID, "", std::to_string(Bot(seat)->AccountId())};
        peer.messages.SignIn(relay, [auth = protocol::BuildAuthBuffer(identity, key)] { return auth; });
        if (ConfigDyncmicClient::ins.ChatType != 1) return peer;

        identity.roomId = std::to_string(PlayerDataManager::ins->roleData.roomId);
        peer.room.Enter(relay, identity, key, {});
        peer.room.EnableMic(true);
        peer.room.EnableSpeaker(true);
        // Entry is completed over several polls. Waiting for it lets a test measure as soon as
        // this returns.
        WaitUntil("the peer's entry", [&] { return peer.room.IsEntered(); });
        return peer;
    }

    /// The seats whose tones the game plays, once a change has settled. A tone that comes and goes is a failure.
    std::vector<int> Heard() {
        driver.Run(0.7);
        mine.tape.clear();
        // The peers' tapes start afresh together with the game's, so AmHeardBy and the tests can
        // read them for the same half second.
        for (auto& [seat, peer] : peers) peer.devices.tape.clear();
        driver.Run(0.5);
        std::vector<int> seats;
        for (const auto& [seat, peer] : peers) {
            const double seconds = mine.SecondsOf(peer.devices.hertz);
            // The tape covers 0.5 seconds, so a steady voice fills more than 0.4 of it and a
            // silenced one none. A value such as 0.2 means the voice was cut or came late.
            EXPECT_TRUE(seconds == 0 || seconds > 0.4) << "seat " << seat << " for " << seconds << " s";
            if (seconds > 0) seats.push_back(seat);
        }
        return seats;
    }

    bool AmHeardBy(const Peer& peer) {
        // Called for its waiting and its fresh tapes. The seats it returns are not needed, as the
        // question here is what the peer plays.
        Heard();
        return peer.devices.SecondsOf(kMyTone) > 0;
    }

    /// The middle of a wall that is long and stands upright on the map, and half its thickness.
    static std::pair<Vec2, float> FindWall() {
        const auto isClear = [](Vec2 place) {
            return Physics::OverlapCircle(place, 0.4f, Physics::MaskOf(MatchLayer::kTerrain)).empty();
        };
        const TiledMap map = TiledMap::Shipped("spaceship");
        for (const TiledObject* wall : map.OfType("wall")) {
            // The step ends 0.6 beyond the wall's face, which leaves room for the circle of 0.4
            // that isClear tests.
            const Vec2 half = wall->bounds.Size() / 2.0f, step{half.x + 0.6f, 0};
            // A half width below 1 keeps the two sides less than 2 * (1 + 0.6) = 3.2 apart, near
            // enough to be heard if the wall were not there.
            if (half.x < 1 && half.y > 1.5f && isClear(wall->Centre() - step) && isClear(wall->Centre() + step)) {
                return {wall->Centre(), half.x};
            }
        }
        throw std::runtime_error("The map has no such wall");
    }

    static constexpr char kSecret[] = "the server's own";
    ToneDevices mine{kMyTone};
    std::map<int, Peer> peers;
};

TEST_F(VoicePlayTest, VoicesCarryOnlyNearbyAndNotThroughWalls) {
    EnterWaitingRoom();
    LendVoice(1);
    EXPECT_THAT(Heard(), ElementsAre(1)) << "everyone is heard before the start";
    WaitForPlay();

    const Vec2 here = Me()->Feet();
    // The places lie just inside and just outside the range, which ends between 3.8 and 4.2
    // sideways but between 1.8 and 2.2 downwards.
    const std::pair<Vec2, bool> places[] = {
        {{3.8f, 0}, true}, {{4.2f, 0}, false}, {{0, -1.8f}, true}, {{0, -2.2f}, false}};
    for (const auto& [offset, heard] : places) {
        PlaceBot(1, here + offset);
        // No terrain may lie between the two, or a silence could be the wall's doing and not the
        // distance's.
        ASSERT_FALSE(Physics::Linecast(here, here + offset, Physics::MaskOf(MatchLayer::kTerrain)));
        EXPECT_EQ(!Heard().empty(), heard) << offset.x << ", " << offset.y;
    }

    const auto [wall, halfThickness] = FindWall();
    const Vec2 step{halfThickness + 0.6f, 0};
    PlaceMe(wall - step);
    PlaceBot(1, wall + step);
    // At less than 3.5 apart the bot would be heard in the open, as 3.8 was above, so the silence
    // that follows is due to the wall.
    ASSERT_LT(Me()->DistanceTo(*Bot(1)), 3.5f);
    EXPECT_THAT(Heard(), IsEmpty());
    // The same bot on the player's side of the wall is heard again, so it had not simply stopped
    // humming.
    PlaceBot(1, wall - step + Vec2(0, 0.5f));
    EXPECT_THAT(Heard(), ElementsAre(1));
}

// The parameter is the ChatSdk value, and both backends have to pass the same steps.
class VoiceSwitchesTest : public VoicePlayTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(EachBackend, VoiceSwitchesTest, testing::Values(0, 1));

TEST_P(VoiceSwitchesTest, TheButtonsRuleTheMicrophoneAndTheSpeakerUntilTheMatchIsLeft) {
    EnterMatchWith(1, GetParam(), "NoOccupation,Duck");
    // Listens before the peer has a voice, so that its first StartSpeak is caught.
    const auto bus = BusLog::Listen();
    BringBot(1);
    const Peer& peer = LendVoice(1);
    EXPECT_TRUE(AmHeardBy(peer));
    EXPECT_EQ(bus->bodies[MsgType::StartSpeak].at(0).As<Ref<Actor>>(), Bot(1));
    EXPECT_GT(VoiceChatController::GetMicLevel(), 50);

    driver.Click("BtnMicrophone");
    EXPECT_FALSE(AmHeardBy(peer));
    EXPECT_EQ(mine.openMicrophones, 0);
    // Closing the microphone must leave the speaker alone.
    EXPECT_THAT(Heard(), ElementsAre(1));
    driver.Click("Volume");
    EXPECT_THAT(Heard(), IsEmpty());
    driver.Click("Volume");
    // Five units is out of range, so the bot stays silent although the speaker is on again.
    PlaceBot(1, Me()->Feet() + Vec2(5, 0));
    EXPECT_THAT(Heard(), IsEmpty());
    driver.Click("BtnMicrophone");
    // The peer hears the game from five units away, since distance limits what the game plays and
    // the peer's bare client has no such rule.
    EXPECT_TRUE(AmHeardBy(peer));

    BattleServer::ins->ReConnectGame();
    WaitForScene("GameLogin");
    EXPECT_FALSE(VoiceChatController::IsRoomEntered());
    EXPECT_EQ(mine.openMicrophones, 0);
}

TEST_F(VoicePlayTest, EnteringARoomLeavesAMicrophoneThatWasOffClosedAndTheKeyStaysAtHome) {
    // Made before the lobby is entered, so that what is logged on the way in is searched too.
    const LogCapture log;
    EnterLobby();
    driver.Run(0.5);
    XGlobal::SetEnableMicrophone(false);
    int opened = 0;
    // Counts each attempt and hands back no microphone, so even a brief opening would show.
    voice::Devices::Installed().openMicrophone = [&] { return ++opened, nullptr; };
    StartQuickMatch();
    driver.Run(1);
    EXPECT_TRUE(VoiceChatController::IsRoomEntered());
    EXPECT_EQ(opened, 0);

    const std::string myKey = LoginHelper::ins.VoiceKey();
    EXPECT_EQ(myKey, protocol::VoiceKeyOf(kSecret, std::to_string(PlayerDataManager::ins->roleData.AccountID)));
    for (const std::string& secret : {myKey, std::string(kSecret)}) {
        EXPECT_THAT(ServedDocument(), Not(testing::HasSubstr(secret)));
        EXPECT_THAT(log.Lines(), Each(Not(testing::HasSubstr(secret))));
    }
}

TEST_F(VoicePlayTest, TheLivingNeverHearTheDeadAndAMeetingShowsWhoSpeaks) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    LendVoice(2);
    Peer& living = LendVoice(3);
    BringBot(3);
    BringBot(2);
    EXPECT_THAT(Heard(), ElementsAre(2, 3));
    BotKills(1, *Bot(2));
    EXPECT_THAT(Heard(), ElementsAre(3));
    // The peer has no rule of its own about the dead, so its silence means that the voice was held
    // back before it got there.
    EXPECT_EQ(living.devices.SecondsOf(peers.at(2).devices.hertz), 0) << "nor does a client that would";

    PlaceBot(3, PlaceOf("station", "mission", 3));
    BotCallsMeeting(4);
    EXPECT_THAT(Heard(), ElementsAre(3));
    EXPECT_TRUE(IsShown(RowOf(3) + "/Speaking"));
    EXPECT_TRUE(IsShown(RowOf(0) + "/Speaking"));
    EXPECT_FALSE(IsShown(RowOf(2) + "/Speaking"));
    driver.Run(2);
    Snapshot("speaking");
    // The button toggles: the first click silences seat 3 for this player, and the second brings
    // it back.
    driver.Click(RowOf(3) + "/BtnMute");
    EXPECT_THAT(Heard(), IsEmpty());
    driver.Click(RowOf(3) + "/BtnMute");
    EXPECT_THAT(Heard(), ElementsAre(3));
    // Stops the hum while the peer stays in the room, so the mark has to follow the sound and not
    // the presence.
    living.devices.hertz = 0;
    driver.Run(1);
    EXPECT_FALSE(IsShown(RowOf(3) + "/Speaking"));
    // Seat 3's own tone again, 250 + 200 * 3 = 850.
    living.devices.hertz = kMyTone + 600;
    AllVote(kSkip);

    BotKills(1, *Me());
    // The living bot is brought close, so that distance cannot be why the ghost does not hear it.
    BringBot(3);
    EXPECT_THAT(Heard(), ElementsAre(2)) << "a ghost hears ghosts, wherever they are";
    EXPECT_TRUE(AmHeardBy(peers.at(2)));
    BotCallsMeeting(5);
    // In a meeting the dead hear the living as well, but not the other way round.
    EXPECT_THAT(Heard(), ElementsAre(2, 3));
    EXPECT_FALSE(AmHeardBy(living));
}

TEST_F(VoicePlayTest, TheSwallowedAreHeardOnlyByTheZavodarAndEachOther) {
    EnterMatch({.deal = "NoOccupation,Zavodar,Duck,Duck"});
    driver.Run(10);
    for (const int seat : {1, 4, 5}) {
        LendVoice(seat);
        BringBot(seat);
    }
    BotSends(1, Packet(BrocastType::SyncZavodarKill).Write(Bot(4)->AccountId()));
    EXPECT_THAT(Heard(), ElementsAre(1, 5));
    // The role is lent by writing the field, to show that what is heard depends on the listener's
    // role. It is given back before the player is swallowed in turn.
    Me()->OccupationType = EnumType::OccupationType::Zavodar;
    EXPECT_THAT(Heard(), ElementsAre(1, 4, 5));
    Me()->OccupationType = EnumType::OccupationType::NoOccupation;
    driver.Run(10);
    BotSends(1, Packet(BrocastType::SyncZavodarKill).Write(Me()->AccountId()));
    // Now on the inside, the player hears the Zavodar and seat 4, and loses seat 5, who is still
    // outside.
    EXPECT_THAT(Heard(), ElementsAre(1, 4));
}

TEST_F(VoicePlayTest, AVoiceMessageRecordedInAMeetingPlaysOnTheOtherSide) {
    EnterMatchWith(2, 1, "NoOccupation,Duck");
    Peer& peer = LendVoice(2);
    BotCallsMeeting(1);
    driver.Run(3);
    driver.Click("Discuss_panel/BtnChat");
    driver.Run(0.5);
    driver.Click("BtnSwitch");
    driver.Press(Driver::PointOf(*driver.Wait("BtnTalk")));
    driver.Run(1);
    Snapshot("recording");
    driver.Release();
    driver.Run(0.5);
    EXPECT_EQ(mine.openMicrophones, 0);

    // A bot has no ears for the announcement, so it passes the game's recording off as its own, twice. Another bot
    // passes off the message that the first has left, which the game does not take from it.
    const auto announce = [&](Result, const std::string&, const std::string& fileId) {
        for (const int seat : {2, 3}) {
            const int64_t announcer = Bot(seat)->AccountId();
            Deliver(announcer, Packet(BrocastType::SyncVoiceChat).Write(announcer).Write(fileId));
        }
    };
    // Two uploads with two announcers each make four announcements, of which the two from seat 2
    // should play.
    for (int i = 0; i < 2; ++i) {
        peer.messages.Upload(folder.Path() / "0.silk", voice::VoiceMessages::Transferred::Unowned(announce));
    }
    driver.Click("Discuss_panel/BtnChat");
    driver.Wait(RowOf(2) + "/Speaking", 1);
    // The download exists while it is being played and must be gone by the end of the test.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "0.silk_down"));
    driver.Run(3);
    // The recording is the game's own hum of about one second, so two plays in a row make two.
    // Played together they would fill about one.
    EXPECT_NEAR(mine.SecondsOf(kMyTone), 2, 0.2) << "one after the other";
    EXPECT_FALSE(IsShown(RowOf(2) + "/Speaking"));
    EXPECT_FALSE(IsShown(RowOf(3) + "/Speaking"));
    EXPECT_THAT(FilesIn(folder.Path(), ".silk_down"), IsEmpty());
}

TEST_F(VoicePlayTest, ARecordingEndsWithItsPanelAndWithTheMatch) {
    options.settings["voiceMode"] = "2";
    EnterWaitingRoom();
    driver.Click("BtnChat");
    driver.Run(0.5);
    driver.Click("BtnSwitch");
    driver.Press(Driver::PointOf(*driver.Wait("BtnTalk")));
    driver.Run(0.2);
    EXPECT_EQ(mine.openMicrophones, 1);
    // The match starts with the button still held, so the recording has to end without a release.
    WaitForPlay();
    EXPECT_EQ(mine.openMicrophones, 0);
    driver.Release();

    VoiceChatController::StartRecord();
    driver.Run(0.5);
    // Leaves an upload under way, next to the recording just started, when the match is left.
    GMESDKHost::ins->UploadFile(folder.Path() / "0.silk");
    BattleServer::ins->ReConnectGame();
    WaitForScene("GameLogin");
    driver.Run(1); // Announcing either message now would be an error at the boundary.
    EXPECT_EQ(mine.openMicrophones, 0);
}

} // namespace
