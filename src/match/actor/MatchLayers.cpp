/*
 * Sets the root's own layer, then hands both to a shared helper.
 */
#include "match/actor/MatchLayers.h"

#include "core/util/LogicUtils.h"

void MatchLayer::Assign(SceneObject& root, int layer) {
    root.SetLayer(layer);
    Logic::Utils::ChangeLayer(root, layer);
}
