/*
 * Plays the server to a session inside the running game. Each input opens a session, waits for its
 * heartbeat, then sends forged frames in batches while buttons are pressed, and closes the
 * connection at the end. The game itself carries over to the next input.
 */
#include "fuzz/harness/Forgery.h"
#include "fuzz/harness/GameTarget.h"
#include "net/ScriptedPeer.h"
#include "net/session/Session.h"
#include "protocol/Login.pb.h"
#include "protocol/Rooms.pb.h"

namespace {

/// A lying server's frames, through a session into the running game: by turns in the lobby and in a match.
class ClientTarget final : public GameTarget {
    static constexpr int kInputsInAGame = 150;
    static constexpr std::string_view kToClients[] = {"G2C_", "D2C_", "MP2C_", "MPC2C_"};

    void Run(std::string_view input) override {
        // Inputs 0 to 149 run in a match, 150 to 299 in the lobby, and 300 starts the next match.
        if (inputs_ % kInputsInAGame == 0) inputs_ / kInputsInAGame % 2 == 0 ? RelaunchIntoAMatch() : Relaunch();
        ++inputs_;

        const auto session = Session::Open(server_.Address());
        session->Send(C2G_HeartBeat());
        server_.Expect<C2G_HeartBeat>();

        Choices choices(input);
        choices.knownIds = AccountsInSight();
        std::string bytes;
        while (choices.Remain()) {
            // Frames pile up until a draw sends them, so that several can arrive in one go.
            if (const std::string frame = Forgery::Frame(kToClients, choices); !NamesAHost(frame)) bytes += frame;
            if (choices.OneIn(8)) server_.SendBytes(std::exchange(bytes, ""));
            if (choices.OneIn(16)) PressSomething(choices);
        }
        server_.SendBytes(bytes);
        Step(1);
        server_.Socket().Close();
    }

    /// The game would connect to it, and tests stay on loopback.
    static bool NamesAHost(const std::string& frame) {
        protocol::FrameReader reader;
        reader.Feed(frame);
        try {
            // The type alone decides; whatever address the message holds, its frame is dropped.
            return dynamic_cast<const MP2C_SyncMapServer*>(reader.Next().get());
        } catch (const protocol::FrameError&) {
            // Rubbish names no host and is still sent, so the game's side has to cope with it.
            return false;
        }
    }

    // While it waits, the peer can step the game through this callback.
    ScriptedPeer server_{[this] { Step(1); }};
    int inputs_ = 0;
};

const bool registered = FuzzTarget::Register<ClientTarget>("client");

} // namespace
