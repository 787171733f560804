/*
 * Connects voice to OpenAL, with a capture device as the microphone and a streaming source as the
 * speaker. Each `Write` takes back the buffers that have been played, queues a new one and starts
 * the source if it is not playing. Both open functions answer null when the engine has no audio
 * device, so no source is created without one.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "platform/voice/Devices.h"

namespace voice {
namespace {

// Room for half a second of samples between reads.
constexpr int kCaptureSamples = kSampleRate / 2;
/// The silence that goes before speech, so that a slow picture does not run the source dry.
constexpr int kLeadFrames = 4;
/// The device's clock is not the game's: past this backlog frames are left out.
constexpr int kMaxQueuedFrames = 20;

class MachineMicrophone : public Microphone {
public:
    explicit MachineMicrophone(ALCdevice* device) : device_(device, alcCaptureCloseDevice) { alcCaptureStart(device); }

    bool Read(Frame& frame) override {
        ALCint captured = 0;
        alcGetIntegerv(device_.get(), ALC_CAPTURE_SAMPLES, 1, &captured);
        // Asking for more samples than were captured is an error in OpenAL; a part of a frame
        // stays in the device until the rest arrives.
        if (captured < kFrameSamples) return false;
        alcCaptureSamples(device_.get(), frame.data(), kFrameSamples);
        return true;
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> device_;
};

/// A streaming source in the engine's context.
class MachineSpeaker : public Speaker {
public:
    MachineSpeaker() { alGenSources(1, &source_); }
    ~MachineSpeaker() override {
        // The order matters: stopping marks every queued buffer as processed, so `DropPlayed` can
        // then free them all before the source goes.
        alSourceStop(source_);
        DropPlayed();
        alDeleteSources(1, &source_);
    }

    void Write(const Frame& frame) override {
        // A source that runs dry stops by itself, so this is false both for the first frame and
        // for speech after a pause.
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        DropPlayed();
        // Played buffers count as queued until they are taken off, which is why `DropPlayed` runs
        // first. With 20 still waiting, the new frame is dropped.
        if (Get(AL_BUFFERS_QUEUED) >= kMaxQueuedFrames) return;
        // A source that is not playing gets four silent frames and then the real one, so it starts
        // with five queued.
        for (int i = 0; !playing && i < kLeadFrames; ++i) Queue({});
        Queue(frame);
        if (!playing) alSourcePlay(source_);
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void Queue(const Frame& frame) const {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so `frame` need not outlive the call.
        alBufferData(buffer, AL_FORMAT_MONO16, frame.data(), sizeof frame, kSampleRate);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    void DropPlayed() const {
        // Only processed buffers may be taken off a source, and a buffer can be deleted only once
        // it is off.
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    ALuint source_ = 0;
};

std::unique_ptr<Microphone> OpenMicrophone() {
    if (!engine::Audio::HasDevice()) return nullptr;
    // A null name asks for the default capture device.
    ALCdevice* device = alcCaptureOpenDevice(nullptr, kSampleRate, AL_FORMAT_MONO16, kCaptureSamples);
    if (device) return std::make_unique<MachineMicrophone>(device);
    engine::Log::Info("[Voice] there is no microphone");
    return nullptr;
}

std::unique_ptr<Speaker> OpenSpeaker() {
    return engine::Audio::HasDevice() ? std::make_unique<MachineSpeaker>() : nullptr;
}

} // namespace

Devices& Devices::Installed() {
    // Made on the first call; the reference lets a caller replace the devices for everyone who
    // asks later.
    static Devices installed = OfThisMachine();
    return installed;
}

Devices Devices::OfThisMachine() {
    return {OpenMicrophone, OpenSpeaker};
}

} // namespace voice
