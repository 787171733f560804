/*
 * Finds the object's renderer, a sprite before a mesh, and swaps its material between its own and
 * one that is darkened by the light map.
 */
#include "match/light/LightSettings2D.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/light/LightShaders.h"

void LightSettings2D::Init() {
    // `SetOccluder` and `Start` both lead here. A second run after the swap would save `lit` as
    // the standard material.
    if (std::exchange(hasInit, true)) return;
    rend = Object().Get<SpriteRenderer>();
    if (!rend) rend = Object().Get<engine::MeshRenderer>();
    if (rend) standard = rend->material;
    lit = {.shader = &LightShaders::Blend, .blend = standard.blend};
}

void LightSettings2D::SetRecieveShadows(bool value) {
    Init();
    RecieveShadows = value;
    if (rend) rend->material = value ? lit : standard;
}
