/*
 * Builds the sound objects of the lobby and the match and the looping zones on the map, and wires
 * them to the components that control them. `AddSource` gives each source a child object of its
 * own, since the volume components are handed objects and look up the source on them.
 */
#include "match/sound/SoundLayout.h"

#include "engine/audio/AudioSource.h"
#include "match/sound/LoginMusic.h"
#include "match/sound/MatchMusic.h"
#include "match/sound/SoundManager.h"
#include "match/sound/SoundZones.h"
#include "match/sound/VoiceManager.h"

using namespace engine;

namespace {

constexpr AudioOptions kBackground{.loop = true, .playOnEnable = true};

Ref<AudioSource> AddSource(Ref<SceneObject> parent, std::string name, std::string clip, AudioOptions options = {}) {
    return SceneObject::Create(std::move(name), parent)->Add<AudioSource>(std::move(clip), options);
}

} // namespace

Ref<loginMusic> BuildLobbySound() {
    const auto root = SceneObject::Create("Sound");
    const auto sound = root->Add<loginMusic>();
    sound->gm1 = AddSource(root, "Music", "music/lobby", kBackground)->Object();
    sound->gm2 = AddSource(root, "Greeting", "figure/honk", {.playOnEnable = true, .volume = 0.5f})->Object();
    return sound;
}

MatchSound BuildMatchSound() {
    const auto root = SceneObject::Create("Sound");

    const auto tunes = root->Add<MatchMusic>();
    tunes->theme = AddSource(root, "Theme", "", kBackground);
    tunes->win = AddSource(root, "WinTune", "match/win");
    tunes->lose = AddSource(root, "LoseTune", "match/lose");

    const auto music = root->Add<VoiceManager>();
    // The order matters: `VoiceManager` stops all but the last two sources for the end screen, so
    // the theme goes first and the two result tunes last.
    music->gameObjects = {tunes->theme->Object(), tunes->win->Object(), tunes->lose->Object()};

    const auto effects = root->Add<SoundManager>();
    effects->audioSource = AddSource(root, "Cues", "");
    // Matched by index to the first two `soundTriggers`.
    effects->audioClips = {"match/meeting", "match/eject"};
    return {effects, music, tunes};
}

Ref<SceneObject> BuildSoundZone(Ref<SceneObject> parent, Rect area, std::string clip) {
    // The clip loops from the start and `AudioTriggerCtrl` moves its volume, so a visitor fades
    // into a sound already running.
    const Ref<SceneObject> zone = AddSource(parent, "SoundZone", std::move(clip), kBackground)->Object();
    zone->SetLocalPosition(area.Centre());
    zone->Add<Collider>(Shape::Box{area.Size()}, ColliderOptions{.trigger = true});
    // It looks up the `AudioSource` on its own object, so the source must already be there.
    zone->Add<AudioTriggerCtrl>();
    return zone;
}
