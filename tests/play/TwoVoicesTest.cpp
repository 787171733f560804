/*
 * Checks that sound from one game process comes out of another, by measuring a hum in a file. Meet
 * writes the settings and the hum, starts the server and both games, and brings Bob into Ann's
 * room by its code. The voice mode it is given decides whether her hum arrives live or as a
 * recorded message.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "support/RemotePlayer.h"
#include "support/ToneDevices.h"

namespace {

constexpr double kTone = 400;

/// Two games and a server, each a process. Ann hums in the waiting room, and Bob's speaker is a file.
class TwoVoices : public testing::Test {
protected:
    void Meet(int voiceMode) {
        engine::WriteFile(Path("settings"), nlohmann::json{{"voiceMode", voiceMode}}.dump());
        const voice::Frame frame = ToneDevices::Hum(kTone, 0); // A whole number of waves, so it loops.
        engine::WriteFile(Path("tone"), {reinterpret_cast<const char*>(frame.data()), sizeof frame});

        using Options = std::vector<std::string>;
        // The processes are optional members because they need files and an address that exist
        // only by this point.
        server.emplace(Path("server"), Options{"--port", "0", "--settings", Path("settings")});
        ann.emplace(server->Url(), "ann", Options{"--microphone", Path("tone")});
        bob.emplace(server->Url(), "bob", Options{"--speaker", Path("heard")});
        for (RemotePlayer* player : {&*ann, &*bob}) {
            player->Do("wait PlayerInfo");
            while (player->TextOf("PlayerInfo/Id").empty()) player->Do("run 0.1");
        }

        Press(*ann, {"BTN_CREATE", "Create"});
        ann->Do("wait RoomStart");
        Press(*bob, {"BTN_JOIN", "RoomCode"});
        bob->Do("type " + ann->TextOf("RoomCode/Code"));
        Press(*bob, {"Join"});
        bob->Do("wait RoomCode/Code");
        bob->Do("run 1");
    }

    static void Press(RemotePlayer& player, std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            player.Click(control);
            player.Do("run 0.4");
        }
    }

    double SecondsHeard() const {
        const std::string samples = engine::ReadFile(Path("heard")).value();
        ToneDevices ear(0);
        // The division drops an unfinished frame at the end, as Bob's game may still be writing
        // the file.
        ear.tape.resize(samples.size() / sizeof(voice::Frame));
        std::copy_n(samples.data(), ear.tape.size() * sizeof(voice::Frame), reinterpret_cast<char*>(ear.tape.data()));
        return ear.SecondsOf(kTone);
    }

    void ExpectBobToHear() {
        // Up to 200 runs of 0.1 seconds, so Bob has about 20 to hear half a second of the hum.
        for (int i = 0; i < 200 && SecondsHeard() < 0.5; ++i) bob->Do("run 0.1");
        EXPECT_GE(SecondsHeard(), 0.5);
        for (RemotePlayer* player : {&*ann, &*bob}) EXPECT_EQ(player->Do("stats")["errors"], 0);
    }

    std::string Path(const char* name) const { return folder.Path() / name; }

    // Declared first and so destroyed last, after the processes that use its files.
    TempFolder folder;
    std::optional<ServerProcess> server;
    std::optional<RemotePlayer> ann, bob;
};

TEST_F(TwoVoices, TalkInARoom) {
    Meet(1);
    ExpectBobToHear();
}

TEST_F(TwoVoices, SendAVoiceMessage) {
    Meet(2);
    Press(*ann, {"BtnChat", "BtnSwitch"});
    const auto rect = ann->Do("tree BtnTalk")["tree"]["rect"];
    // Twenty units in from the rectangle's corner, to land on the button and not on its edge.
    ann->Do(fmt::format("press {} {}", rect[0].get<double>() + 20, rect[1].get<double>() + 20));
    ann->Do("run 1.5");
    EXPECT_EQ(SecondsHeard(), 0) << "nothing is live";
    // Letting go of the button is what sends the message.
    ann->Do("release");
    ExpectBobToHear();
}

} // namespace
