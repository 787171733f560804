/*
 * Ties each scene name to the function that builds it, then loads the first scene, so every name
 * is registered before a load can ask for it.
 */
#include "scenes/GameScenes.h"

#include "engine/scene/Scenes.h"

using namespace engine;

void StartGame(const std::string& firstScene) {
    PlugInFeatures();
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("GameLogin", BuildLobbyScene);
    Scenes::Register("SampleScene", BuildMatchScene);

    // Only `quillmoor-drive --scene` opens these.
    Scenes::Register("Kit", BuildKitScene);
    Scenes::Register("Lamps", BuildLampsScene);
    Scenes::Register("MyTestScene", BuildTaskBenchScene);

    Scenes::Load(firstScene.empty() ? "Splash" : firstScene);
}
