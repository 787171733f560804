/*
 * Pauses the animator for a random time of up to a second whenever the clip asks, and plays random
 * sounds for it.
 */
#include "match/world/TransformerAnimCtrl.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

void TransformerAnimCtrl::RandomRestart() {
    Object().Get<Animator>()->SetEnabled(false);
    After(Random().Range(0.0f, 1.0f), &TransformerAnimCtrl::Resume);
}

void TransformerAnimCtrl::PlayeSound() {
    // The list must not be empty, as `at` would throw.
    audio->Play(clips.at(Random().Range(0, static_cast<int>(clips.size()))));
}

void TransformerAnimCtrl::Resume() {
    Object().Get<Animator>()->SetEnabled(true);
}
