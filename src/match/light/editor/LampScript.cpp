/*
 * Finds its sibling components at the start, hands its light to the editor on a click, and matches
 * the sprite to the light on every update.
 */
#include "match/light/editor/LampScript.h"

#include "engine/render/SpriteRenderer.h"
#include "match/light/LightSource.h"
#include "match/light/editor/Draggable.h"
#include "match/light/editor/LampEditor.h"

void LampScript::Start() {
    rend = Object().Get<SpriteRenderer>();
    light = Object().Get<LightSource>();
    drag = Object().Get<Draggable>();
    drag->OnClicked.Add(this, [this] { lampEditor->setSelected(light); });
}

void LampScript::Update() {
    rend->SetSprite(light->on ? onSprite : offSprite);
}
