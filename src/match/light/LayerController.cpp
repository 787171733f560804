#include "match/light/LayerController.h"

void LayerController::MoveTargets([[maybe_unused]] const engine::Collider& visitor, float z) {
    // PENDING(match): if (!visitor.Object().Get<PlayerController>()) return; and drop the [[maybe_unused]].
    if (targets.empty()) Object().SetLocalZ(z);
    for (const Ref<SceneObject>& target : targets) {
        if (target) target->SetLocalZ(z);
    }
}
