/*
 * Sets the depth of the targets that still exist, or of its own object if the list is empty, when
 * the visitor carries a `PlayerController`.
 */
#include "match/light/LayerController.h"

#include "match/player/PlayerController.h"

void LayerController::MoveTargets(const engine::Collider& visitor, float z) {
    if (!visitor.Object().Get<PlayerController>()) return;
    if (targets.empty()) Object().SetLocalZ(z);
    for (const Ref<SceneObject>& target : targets) {
        if (target) target->SetLocalZ(z);
    }
}
