#include "engine/audio/Speakers.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL_loadso.h>

#include "engine/base/Checked.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kChannelCount = 96;

bool IsSilent(Speakers::Channel channel) {
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void LogAlsaError(const char* /*file*/, int /*line*/, const char* function, int /*error*/, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("ALSA: {}: {}", function ? function : "", text);
}

/// OpenAL Soft, and the ALSA library that it probes, write to standard error on their own, so that a machine without a
/// sound card would greet the player with a screen of complaints. ALSA's lines go to the log file instead, OpenAL's
/// only where ALSOFT_LOGLEVEL asks for them; the game's own line says what became of the sound. It must come before
/// the first call to OpenAL, which reads its settings then.
void QuietenTheSoundLibraries() {
    static const bool once = [] {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // Loaded for good: the handler lives in the library, which OpenAL loads (and finds loaded) by the same name.
        if (void* alsa = SDL_LoadObject("libasound.so.2")) {
            using SetHandler = int (*)(AlsaErrorHandler);
            if (const auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
                set(LogAlsaError);
        }
        return true;
    }();
    (void)once;
}

} // namespace

struct Speakers::Device {
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = alcOpenDevice(nullptr);
    ALCcontext* context = handle ? alcCreateContext(handle, nullptr) : nullptr;
};

Speakers::Speakers(bool open) {
    if (!open) return;
    QuietenTheSoundLibraries();
    auto device = std::make_unique<Device>();
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log::Warning("There is no sound device, so the game runs silent");
        return;
    }
    device_ = std::move(device);
    channels_.resize(kChannelCount);
    alGenSources(kChannelCount, channels_.data());
    if (alGetError() != AL_NO_ERROR) channels_.clear();
    released_ = channels_;
}

Speakers::~Speakers() {
    if (!IsOpen()) return;
    alDeleteSources(Count(channels_), channels_.data());
    alDeleteBuffers(Count(buffers_), buffers_.data());
}

Speakers::Buffer Speakers::Upload(std::span<const int16_t> samples, int rate) {
    if (!IsOpen()) return 0;
    Buffer& buffer = buffers_.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
    return buffer;
}

Speakers::Channel Speakers::Play(Buffer buffer, Settings settings) {
    const auto free = std::ranges::find_if(released_, IsSilent);
    if (free == released_.end()) return 0;
    const Channel channel = *free;
    released_.erase(free);

    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    Adjust(channel, settings);
    alSourcePlay(channel);
    return channel;
}

void Speakers::Adjust(Channel channel, Settings settings) {
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    alSourcei(channel, AL_LOOPING, settings.loop);
}

void Speakers::Release(Channel channel) {
    if (!channel) return;
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    released_.push_back(channel);
}

void Speakers::Stop(Channel channel) {
    if (channel) alSourceStop(channel);
    Release(channel);
}

} // namespace engine
