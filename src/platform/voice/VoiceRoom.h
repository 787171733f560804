#pragma once

#include <map>
#include <set>

#include "platform/voice/Codec.h"
#include "platform/voice/Completions.h"
#include "platform/voice/Devices.h"
#include "platform/voice/JitterBuffer.h"
#include "platform/voice/RelayLink.h"

namespace voice {

/// Live voice in one of the relay's rooms: it sends what the microphone hears and mixes what the others say. Callbacks
/// run only inside `Poll`. The microphone is open only while it is switched on in a room.
class VoiceRoom {
public:
    explicit VoiceRoom(const Devices& devices = Devices::Installed()) : devices_(devices) {}

    /// Leaves the room that it is in. `relay` is host:port.
    void Enter(const std::string& relay, const protocol::VoiceIdentity& identity, std::string_view key,
               engine::Callback<Result> entered);
    /// Clears the black list. An entry under way ends as `Cancelled`.
    void Exit();
    bool IsEntered() const { return entered_; }

    // The switches outlast rooms. Both are off at first.
    void EnableMic(bool enabled);
    void EnableSpeaker(bool enabled) { speakerOn_ = enabled; }
    /// From 0 to 100.
    int MicLevel() const { return capture_ ? capture_->level : 0; }

    /// That member is neither heard nor reported as speaking.
    void AddToBlackList(const std::string& userId);
    void RemoveFromBlackList(const std::string& userId) { blackList_.erase(userId); }

    void Poll();

    /// A member, this user included, starts (true) or stops speaking.
    engine::Callback<std::string, bool> onSpeaking;

private:
    struct Capture {
        std::unique_ptr<Microphone> microphone;
        Encoder encoder;
        int level = 0;
        int framesToSend = 0; ///< Above 0 while this user is speaking.
    };
    /// Another member, for as long as it is speaking.
    struct Talker {
        Decoder decoder;
        JitterBuffer buffer;
        int silentFrames = 0;
    };

    void AwaitEntry();
    void Disconnect();
    void OpenOrCloseMicrophone();
    void Speak();
    void SetFramesToSend(int frames);
    void Listen();
    void PlayFrame();
    void DropTalker(const std::string& userId);

    const Devices& devices_;
    Completions completions_;
    std::optional<RelayLink> link_;
    engine::Callback<Result> onEntered_;
    std::string userId_;
    bool entered_ = false;
    bool micOn_ = false;
    bool speakerOn_ = false;

    std::optional<Capture> capture_;
    std::unique_ptr<Speaker> speaker_;
    std::set<std::string> blackList_;
    std::map<std::string, Talker> talkers_;
    std::optional<Metronome> metronome_; ///< Runs while there are talkers.
};

} // namespace voice
