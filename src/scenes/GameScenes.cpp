#include "scenes/GameScenes.h"

#include "ads/AdMgrHelper.h"
#include "engine/scene/Scenes.h"
#include "social/menus/UIManager.h"
#include "social/voice/VoiceChatController.h"

using namespace engine;

void PlugInFeatures() {
    AdMgrHelper::PlugIn();
    VoiceChatController::PlugIn();
    ZORP::UIManager::PlugIn();
}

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
