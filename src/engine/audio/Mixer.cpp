/*
 * Loads clips, keeps the voices that are playing and passes them to the speakers. Voices are owned
 * here and others hold them weakly, so erasing one is what ends it for its source. `Advance` ages
 * the voices by real time early in a frame, and `Output` starts or adjusts their channels at its
 * end. Positions advance without a device too, so sounds end at the same time either way.
 */
#include "engine/audio/Mixer.h"

#include <SDL_audio.h>

#include "engine/Runtime.h"
#include "engine/base/Files.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Keeps positions moving forward, so that a pitch of zero or less cannot hold a voice for good.
constexpr float kMinPitch = 0.05f;

float PitchOf(const Voice& voice) {
    return std::max(kMinPitch, voice.pitch * (voice.source ? voice.source->Pitch() : 1));
}

} // namespace

Mixer& Mixer::Current() {
    return Runtime::Current().Sounds();
}

const Clip* Mixer::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    auto found = clips_.find(path);
    if (found == clips_.end()) {
        // A failed read is stored as well, so a missing clip is looked for and reported once.
        found = clips_.emplace(path, Read(path)).first;
        if (!found->second) Resources::ReportMissing("sound/" + found->first);
    }
    return found->second ? &*found->second : nullptr;
}

std::optional<Clip> Mixer::Read(std::string_view path) {
    const auto file = PathInside(AssetRoot() / "sound", std::string(path) + ".wav");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!file || !SDL_LoadWAV(file->c_str(), &format, &bytes, &size)) return std::nullopt;
    // Takes over the buffer before the format check, so that it is freed on each way out.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || size == 0) return std::nullopt;

    // Two bytes make a sample: 44100 bytes at 22050 Hz are 22050 samples, or one second.
    const std::span samples(reinterpret_cast<const int16_t*>(bytes), size / sizeof(int16_t));
    return Clip{static_cast<float>(samples.size()) / format.freq, speakers_.Upload(samples, format.freq)};
}

std::weak_ptr<Voice> Mixer::Start(Voice voice) {
    if (!voice.clip) return {};
    return voices_.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

template <class Predicate>
void Mixer::StopWhere(Predicate predicate) {
    std::erase_if(voices_, [&](const auto& voice) {
        if (!predicate(*voice)) return false;
        // The channel is silenced before the voice that knows it is erased.
        speakers_.Stop(voice->channel);
        return true;
    });
}

void Mixer::Stop(const Voice* voice) {
    StopWhere([&](const Voice& each) { return &each == voice; });
}

void Mixer::StopAllOf(const AudioSource& source) {
    StopWhere([&](const Voice& each) { return each.source == &source; });
}

void Mixer::Advance(float realSeconds) {
    std::erase_if(voices_, [&](const auto& voice) {
        // A voice that has not been through `Output` yet does not age, so its beginning is not cut
        // by time before it started.
        if (!voice->begun) return false;
        voice->position += realSeconds * PitchOf(*voice);
        // Wraps before the end is tested: in a 2-second loop, position 2.2 becomes 0.2 and the
        // voice stays. Once `loop` is turned off, it plays on to the end and is dropped.
        if (voice->loop) voice->position = std::fmod(voice->position, voice->clip->seconds);
        if (voice->position < voice->clip->seconds) return false;
        speakers_.Release(voice->channel);
        return true;
    });
}

void Mixer::Output() {
    for (const auto& voice : voices_) {
        // Marked before the device is checked, since `Advance` needs it in silence as well.
        const bool fresh = !std::exchange(voice->begun, true);
        if (!HasDevice()) continue;
        const float gain = Clamp01(voice->volume) * (voice->source ? voice->source->Loudness() : effectsVolume);
        const Speakers::Settings settings{gain, PitchOf(*voice), voice->loop};
        if (voice->channel) {
            speakers_.Adjust(voice->channel, settings);
        } else if (fresh || voice->loop) {
            voice->channel = speakers_.Play(voice->clip->buffer, settings);
        }
    }
}

} // namespace engine
