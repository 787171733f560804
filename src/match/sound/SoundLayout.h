#pragma once

#include "core/Prelude.h"

class loginMusic;
class MatchMusic;
class SoundManager;
class VoiceManager;

// The sound of each scene. The screens that own the sliders and the cues are bound to it by the scene.

struct MatchSound {
    Ref<SoundManager> effects;
    Ref<VoiceManager> music;
    Ref<MatchMusic> tunes;
};

Ref<loginMusic> BuildLobbySound();
MatchSound BuildMatchSound();

/// An area of the map in which the local player hears `clip` loop.
Ref<SceneObject> BuildSoundZone(Ref<SceneObject> parent, engine::Rect area, std::string clip);
