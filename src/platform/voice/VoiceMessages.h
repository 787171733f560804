#pragma once

#include <functional>
#include <list>
#include <vector>

#include "platform/voice/Codec.h"
#include "platform/voice/Completions.h"
#include "platform/voice/Devices.h"
#include "platform/voice/RelayLink.h"

namespace voice {

/// Voice messages: files that are recorded, left with the relay, fetched and played. They need no room and ignore its
/// switches. Every request completes once, through its own callback, inside `Poll`.
class VoiceMessages {
public:
    /// The result and the file's path.
    using Done = engine::Callback<Result, std::string>;
    /// The same, and the file's id at the relay.
    using Transferred = engine::Callback<Result, std::string, std::string>;

    explicit VoiceMessages(const Devices& devices = Devices::Installed()) : devices_(devices) {}

    /// The authentication buffer of one transfer. The relay may take each only once, so each transfer is signed anew.
    using Signer = std::function<std::string()>;

    /// Where transfers go, and as whom. `relay` is host:port.
    void SignIn(std::string relay, Signer sign);
    /// Whatever is under way ends as `Cancelled`.
    void SignOut();

    /// It ends with `StopRecording`, or by itself when it is as long as a message may be.
    void StartRecording(std::string path, Done done);
    void StopRecording();
    /// From 0 to 100.
    int RecordingLevel() const { return recording_ ? recording_->level : 0; }

    void Upload(std::string path, Transferred done);
    void Download(std::string fileId, std::string path, Transferred done);

    void Play(std::string path, Done done);
    void StopPlaying() { EndPlayback(Result::Cancelled); }

    void Poll();

private:
    struct Recording {
        std::string path;
        Done done;
        std::unique_ptr<Microphone> microphone;
        Encoder encoder;
        std::vector<std::string> frames;
        int level = 0;
    };
    struct Playback {
        std::string path;
        Done done;
        std::vector<std::string> frames;
        std::unique_ptr<Speaker> speaker;
        Decoder decoder;
        Metronome metronome;
        size_t position = 0;
    };
    struct Transfer {
        bool isDownload;
        std::string path;
        std::string fileId;
        Transferred done;
        std::unique_ptr<RelayLink> link;
    };

    void Record();
    void EndRecording(Result result);
    void PlayOn();
    void EndPlayback(Result result);
    /// Null when the file to upload is no voice message.
    std::unique_ptr<RelayLink> Call(const Transfer& transfer) const;
    /// True when it has ended.
    bool Advance(Transfer& transfer);

    const Devices& devices_;
    Completions completions_;
    std::string relay_;
    Signer sign_;
    std::optional<Recording> recording_;
    std::optional<Playback> playback_;
    std::list<Transfer> transfers_;
};

} // namespace voice
