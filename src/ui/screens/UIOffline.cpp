#include "ui/screens/UIOffline.h"

#include "engine/scene/Scenes.h"

void UIOffline::OnClickBack() {
    // PENDING(lead): PlayerDataManager ExitGame
    engine::Scenes::Load("GameLogin");
}
