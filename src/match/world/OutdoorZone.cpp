/*
 * Keeps the weather on the main camera and fades snow and wind together, with a count of the
 * shelters entered deciding when they return.
 */
#include "match/world/OutdoorZone.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

constexpr float kFadeOutSeconds = 1;
constexpr float kFadeInSeconds = 2;

} // namespace

void Weather::LateUpdate() {
    if (const auto camera = Camera::Main()) Object().SetPosition(camera->Object().Position());
}

void Weather::EnterShelter() {
    ++shelters_;
    FadeTo(0, kFadeOutSeconds);
}

void Weather::LeaveShelter() {
    // Going from one building straight into another counts 1, 2, 1, 0, and only the 0 brings the
    // weather back.
    if (shelters_ > 0 && --shelters_ == 0) FadeTo(1, kFadeInSeconds);
}

void Weather::FadeTo(float strength, float seconds) {
    // A fade still running would otherwise pull against the new one.
    Tween::KillAll(snow);
    Tween::KillAll(wind);
    Tween::Fade(snow, strength, seconds);
    Tween::Volume(wind, strength, seconds);
}
