#include "scenes/GameScenes.h"

void BuildSplashScene() {
    // PENDING(app): the start-up keeper, the splash screen and what outlives scenes
}
