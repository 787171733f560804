/*
 * Builds each guide arrow under this controller's own object, which is where `GuideOverlay`
 * searches for the arrows it draws.
 */
#include "match/world/ArrowController.h"

#include "app/global/XGlobal.h"
#include "engine/render/SpriteRenderer.h"
#include "match/actor/MatchLayers.h"
#include "match/world/ArrowBehaviour.h"

Ref<ArrowBehaviour> ArrowController::GetArrow() {
    const auto object = SceneObject::Create("Arrow", Object());
    object->SetLayer(MatchLayer::kGuide);
    object->SetActive(XGlobal::gameMode == GameMode::Classic);
    const auto picture = object->Add<SpriteRenderer>("world/guide_arrow");
    picture->SetEnabled(false);
    return object->Add<ArrowBehaviour>();
}

void ArrowController::DestroyArrow(Ref<ArrowBehaviour> a) {
    // Takes the whole object away, picture included; a null arrow is ignored.
    if (a) a->Object().DestroyNow();
}
