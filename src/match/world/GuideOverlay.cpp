#include "match/world/GuideOverlay.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "match/world/ArrowBehaviour.h"
#include "match/world/ArrowController.h"

void GuideOverlay::Draw(engine::Painter& painter, Color inherited) {
    if (!ArrowController::Instance) return;
    for (const auto& arrow : ArrowController::Instance->Object().GetAllInChildren<ArrowBehaviour>()) {
        const Ref<SpriteRenderer>& picture = arrow->image;
        if (!picture || !picture->IsRunning()) continue;
        painter.DrawSprite(*picture->GetSprite(), arrow->mainCamera->View() * arrow->Object().Transform(),
                           picture->LocalBounds(), picture->GetColor() * inherited, picture->material);
    }
}
