#pragma once

#include <span>

#include "core/Prelude.h"

/// The player's two volumes, which the lobby and the match share through the progress store. A slider may be empty.
namespace VolumeSettings {

inline constexpr char kMusicKey[] = "本地音量";
inline constexpr char kEffectsKey[] = "本地音效";

/// The server's switch for all sound. While it is off the sliders are hidden too.
bool SoundIsOn();

/// The stored volume, which `slider` then shows.
float Load(const char* key, const Ref<Slider>& slider);
/// The volume to play at. When the slider has moved away from `stored`, its value is stored first.
float Follow(const char* key, const Ref<Slider>& slider, float& stored);

/// Empty for an object that is missing or has none.
Ref<AudioSource> SourceOf(const Ref<SceneObject>& object);
std::vector<Ref<AudioSource>> SourcesOf(std::span<const Ref<SceneObject>> objects);
void Apply(float volume, const std::vector<Ref<AudioSource>>& sources);

} // namespace VolumeSettings
