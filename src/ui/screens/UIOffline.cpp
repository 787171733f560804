/*
 * Leaves the game through PlayerDataManager, then loads the GameLogin scene.
 */
#include "ui/screens/UIOffline.h"

#include "app/player/PlayerDataManager.h"
#include "engine/scene/Scenes.h"

void UIOffline::OnClickBack() {
    PlayerDataManager::ins->ExitGame();
    engine::Scenes::Load("GameLogin");
}
