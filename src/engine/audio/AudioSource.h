#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

struct Voice;

struct AudioOptions {
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;
    /// The distance from the listener, in world units, at which it has faded away. With 0 it is heard everywhere.
    float range = 0;
};

/// Plays one clip at a time, and any number of one-shots over it. All stop when it is disabled.
///
///     pump->Add<AudioSource>("task/pour", AudioOptions{.loop = true})->Play();
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clip = {}, AudioOptions options = {})
        : clip_(std::move(clip)), options_(options) {}

    const std::string& GetClip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void SetClip(std::string clip);

    /// From the beginning. Does nothing while the source is not running.
    void Play();
    void Play(std::string clip);
    void PlayOneShot(std::string_view clip, float volume = 1);
    /// The one-shots too.
    void Stop();
    /// The clip, not the one-shots.
    bool IsPlaying() const { return !voice_.expired(); }

    bool Loops() const { return options_.loop; }
    void SetLoop(bool loop);
    float Volume() const { return options_.volume; }
    void SetVolume(float volume) { options_.volume = Clamp01(volume); }
    float Pitch() const { return options_.pitch; }
    void SetPitch(float pitch) { options_.pitch = pitch; }

    /// The player's setting that scales this source, in place of `Audio::EffectsVolume`: the music's, for one.
    void SetVolumeSetting(float setting) { setting_ = Clamp01(setting); }
    /// How loud it is heard: its volume, the player's setting and its distance together.
    float Loudness() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::string clip_;
    AudioOptions options_;
    std::optional<float> setting_;
    std::weak_ptr<Voice> voice_;
};

} // namespace engine
