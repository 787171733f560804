#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"

namespace engine {

struct Clip {
    float seconds = 0;
    Speakers::Buffer buffer = 0;
};

/// One playing of a clip.
struct Voice {
    const Clip* clip = nullptr;
    /// Its loudness and pitch apply on top of those here.
    Ref<AudioSource> source;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    bool begun = false;
    double position = 0;
    Speakers::Channel channel = 0;
};

/// Keeps the clips and the voices. A voice's time runs on the game's clock and not on the device's, so the game plays
/// alike with and without one.
class Mixer {
public:
    static Mixer& Current();

    explicit Mixer(bool useDevice) : speakers_(useDevice) {}

    /// Null for an empty path, and for a clip that is missing, which is counted.
    const Clip* Load(std::string_view path);
    /// The handle expires when the voice ends. It is first heard at the end of the frame, as it is set up by then.
    std::weak_ptr<Voice> Start(Voice voice);
    void Stop(const Voice* voice);
    void StopAllOf(const AudioSource& source);
    bool HasDevice() const { return speakers_.IsOpen(); }

    /// First in a frame.
    void Advance(float realSeconds);
    /// Last in a frame.
    void Output();

    float effectsVolume = 1;
    Ref<SceneObject> listener;

private:
    std::optional<Clip> Read(std::string_view path);
    template <class Predicate>
    void StopWhere(Predicate predicate);

    Speakers speakers_;
    std::map<std::string, std::optional<Clip>, std::less<>> clips_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

} // namespace engine
