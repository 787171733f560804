#pragma once

#include "core/Prelude.h"

class LightSettings2D;
class LightSource;
class ShadowController;

/// The match's lighting, drawn by `camera`.
Ref<ShadowController> BuildLighting(Ref<Camera> camera);

/// The local player's view light. Its owner sets its `size` and adds it to `ShadowController::lights`.
Ref<LightSource> BuildViewLight(Ref<SceneObject> parent);

// What these two make must still be handed to `ShadowController::SetOccluder`.

/// Puts the sprite or mesh on `object` in the dark; with `castsShadows` it also blocks sight where it is drawn.
Ref<LightSettings2D> AddLightSettings(SceneObject& object, bool castsShadows = false);
/// An unseen rectangle, in `parent`'s space, that blocks sight: for a door, whose picture rises above its ground.
Ref<LightSettings2D> BuildShadowCaster(Ref<SceneObject> parent, const engine::Rect& area);
