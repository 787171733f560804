/*
 * Checks each frame which tune the game state and mode call for, and leaves the theme alone once
 * the game is over.
 */
#include "match/sound/MatchMusic.h"

#include "app/global/XGlobal.h"
#include "engine/audio/AudioSource.h"

void MatchMusic::PlayResult(bool won) {
    (won ? win : lose)->Play();
}

void MatchMusic::Update() {
    if (XGlobal::gameState == GameState::GameOver) return;
    const char* tune = "music/waiting";
    if (XGlobal::gameState == GameState::InGame) {
        tune = XGlobal::gameMode == GameMode::Rariredo ? "music/chase" : "music/match";
    }
    // Playing on a difference alone keeps the tune from restarting every frame.
    if (theme->GetClip() != tune) theme->Play(tune);
}
