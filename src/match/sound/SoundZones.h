#pragma once

#include "core/Prelude.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

// Each stands on an object with a trigger collider and an audio source.

/// Fades its source in while the local player, who is the audio listener, is inside.
class AudioTriggerCtrl : public Component, public engine::ContactListener {
private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void FadeFor(const engine::Collider& visitor, float volume, float seconds);

    Ref<AudioSource> m_Audio;
    engine::Tween tween;
};

/// Plays one clip when a player comes in, and the other from the first time that anything leaves.
class audioManager : public Component, public engine::ContactListener {
public:
    std::string audioClip1, audioClip2;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    Ref<AudioSource> audioSource;
};
