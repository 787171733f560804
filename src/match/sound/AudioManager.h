#pragma once

#include "core/Prelude.h"

/// Reserved for playing by name, and silent so far: the game calls `engine::Audio::Play`.
class AudioManager : public Component {
public:
    struct AudioData {};

    void PlayAudio(const std::string& /*audioName*/) {}
    void PlayMusic(const std::string& /*audioName*/) {}

    Ref<AudioSource> musicAudio;
};
