/*
 * Runs the voice relay and its callers in one process, on a clock moved by hand. Each step either
 * dials and sends a first message with a login, or speaks on a connection that is already there.
 * The relay is then served, and every caller's mail is read, checked against the rooms and
 * decoded. Connections, login sequences and the last file id carry over between inputs, so a fault
 * may depend on earlier ones.
 */
#include <sys/socket.h>

#include "engine/base/Clock.h"
#include "fuzz/harness/Forgery.h"
#include "fuzz/harness/FuzzTarget.h"
#include "platform/voice/Codec.h"
#include "protocol/Voice.pb.h"
#include "protocol/VoiceWire.h"
#include "server/TestClient.h"
#include "server/transport/Network.h"
#include "server/voice/VoiceRelay.h"

namespace {

/// The voice relay, whose key and login ticket every player holds, and the decoder at which what it passes on ends.
class VoiceTarget final : public FuzzTarget {
    /// Accounts 1 and 2 share room 1, and 3 sits in room 2.
    static constexpr int kAccounts = 3;
    // Integer division makes the pairs: 2 / 2 and 3 / 2 are both 1, and 4 / 2 is 2. The relay is
    // given this same function, so `Listen` checks it against the rule it was told.
    static int64_t RoomOf(int64_t account) { return (account + 1) / 2; }

    void Run(std::string_view input) override {
        Choices choices(input);
        // Callers stay from one input to the next: a connection for each would use up the machine's ports.
        for (int dials = 2; choices.Remain();) {
            const int account = 1 + static_cast<int>(choices.Below(kAccounts));
            std::optional<TestClient>& caller = callers_[account - 1];
            if (!caller || caller->IsClosed() || choices.OneIn(32)) {
                // An input may dial twice; needing a third connection ends it.
                if (dials-- == 0) return;
                // The caller's own pump does nothing, so the relay moves on only where `Serve` is
                // called.
                caller.emplace(address_, [] {});
                Serve();
                Open(*caller, account, choices);
            } else {
                Speak(*caller, choices);
            }
            // Ten steps make a second, so limits that depend on time can be reached without
            // waiting.
            clock_.Advance(0.1);
            Serve();
            for (int listener = 1; listener <= kAccounts; ++listener) Listen(listener);
        }
    }

    // Polling comes first and flushing last, so that answers made in a round can leave in the same
    // one.
    void Serve() {
        network_.Poll();
        relay_.Update();
        network_.Flush();
    }

    // Builds a login that is honest in most parts, so that many get past the first checks. Each
    // text field is spoiled by a draw of its own, while the key stays that of `account`: a login
    // may thus claim one account and be sealed for another.
    std::string Auth(int account, const std::string& room, Choices& choices) const {
        if (choices.OneIn(16)) return choices.Bytes();
        const auto mostly = [&](const std::string& honest) { return choices.OneIn(16) ? choices.Text() : honest; };
        // Mostly the next entry of the login, sometimes one that was taken already or lies far ahead.
        const uint64_t sequence = choices.OneIn(8) ? choices.Below(1'000'000) : ++sequences_[account - 1];
        // Mostly the present, sometimes a time about the edges of the window, or any at all.
        const int64_t now = clock_.UnixMillis();
        int64_t time = now;
        // The near times run from 120,000 ms before the present (a draw of 0) to 119,999 ms after
        // it (a draw of 239,999).
        if (choices.OneIn(8))
            time = choices.OneIn(2) ? now + static_cast<int64_t>(choices.Below(240'000)) - 120'000 : choices.Integer();
        return protocol::BuildAuthBuffer(
            {mostly(settings_.Get(protocol::kVoiceAppIdSetting)), mostly(room), mostly(std::to_string(account)),
             mostly(ticketOf_[account - 1]), sequence, time},
            protocol::VoiceKeyOf(settings_.Get(protocol::kVoiceSecretSetting), std::to_string(account)));
    }

    // The first message on a connection: about a quarter are uploads, a quarter downloads (a third
    // of the rest) and half enter a room.
    void Open(TestClient& caller, int account, Choices& choices) {
        if (choices.OneIn(4)) {
            VoiceClip clip;
            for (size_t left = choices.Below(4); left > 0; --left) clip.add_frames(choices.Bytes());
            C2V_Upload upload;
            upload.set_auth(Auth(account, "", choices));
            upload.set_clip(clip.SerializeAsString());
            caller.Send(upload);
        } else if (choices.OneIn(3)) {
            C2V_Download download;
            download.set_auth(Auth(account, "", choices));
            // Empty until some answer has named a file.
            download.set_fileid(choices.OneIn(4) ? choices.Text() : lastFile_);
            caller.Send(download);
        } else {
            C2V_EnterRoom entry;
            // Room 1 or 2 whatever the account, so a caller often asks for a room that is not its
            // own.
            entry.set_auth(Auth(account, std::to_string(1 + choices.Below(2)), choices));
            caller.Send(entry);
        }
    }

    static void Speak(TestClient& caller, Choices& choices) {
        if (choices.OneIn(32)) {
            const std::string bytes = choices.Bytes();
            // `MSG_NOSIGNAL` keeps a connection that the relay has closed from ending the process
            // with a signal.
            send(caller.Handle(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            return;
        }
        VoiceSpeech speech;
        Forgery::Fill(speech, choices);
        caller.Send(speech);
    }

    void Listen(int account) {
        std::optional<TestClient>& caller = callers_[account - 1];
        if (!caller) return;
        while (const auto speech = caller->Take<VoiceSpeech>()) {
            // The speaker's id is forged freely in `Speak`, so this holds only if the relay sees
            // to the id. One that is no number makes `stoi` throw, which counts as a fault too.
            Require(RoomOf(std::stoi(speech->userid())) == RoomOf(account), "speech stays in its room");
            decoder_.Decode(speech->frame());
        }
        while (const auto answer = caller->Take<V2C_Answer>()) {
            if (!answer->fileid().empty()) lastFile_ = answer->fileid();
            VoiceClip clip;
            // An answer without a clip passes, since empty bytes parse as an empty message.
            Require(clip.ParseFromString(answer->clip()), "a message comes back as it was stored");
            for (const std::string& frame : clip.frames()) decoder_.Decode(frame);
        }
    }

    // `Auth` and the relay both read the secret from here, so honest logins are sealed with the
    // key that the relay expects.
    const engine::Settings settings_ = [] {
        engine::Settings settings = engine::Settings::Shipped();
        settings.Set(protocol::kVoiceSecretSetting, "the relay's own");
        return settings;
    }();
    // The order of these members matters: the relay takes the settings, clock and tickets above
    // it, and the address needs the port on which the network listens for the relay.
    engine::ManualClock clock_;
    server::Network network_{"127.0.0.1", clock_};
    server::VoiceTickets tickets_;
    std::array<std::string, kAccounts> ticketOf_{tickets_.Issue(1), tickets_.Issue(2), tickets_.Issue(3)};
    // Counts on for as long as the target lives, as the relay does; the first login of an account
    // carries 1. Mutable because `Auth` is const.
    mutable std::array<uint64_t, kAccounts> sequences_{};
    server::VoiceRelay relay_{settings_, clock_, RoomOf, &tickets_};
    const std::string address_ = protocol::Endpoint{"127.0.0.1", network_.Listen(relay_)}.ToString();
    std::array<std::optional<TestClient>, kAccounts> callers_;
    voice::Decoder decoder_;
    std::string lastFile_;
};

const bool registered = FuzzTarget::Register<VoiceTarget>("voice");

} // namespace
