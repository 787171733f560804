#pragma once

#include "core/Prelude.h"

namespace engine {
class ParticleSystem;
}

/// The planet's snowfall and wind. They follow the camera, and fade while the local player is under a roof.
class Weather : public Component {
public:
    void EnterShelter();
    void LeaveShelter();

    Ref<engine::ParticleSystem> snow;
    Ref<AudioSource> wind;

private:
    void LateUpdate() override;
    void FadeTo(float strength, float seconds);

    /// A player who is called to a meeting may enter one building before leaving the other.
    int shelters_ = 0;
};

/// One building's area. The local player's controller reports when it goes in and out.
class OutdoorZone : public Component {
public:
    void Enter() { weather->EnterShelter(); }
    void Leave() { weather->LeaveShelter(); }

    Ref<Weather> weather;
};
