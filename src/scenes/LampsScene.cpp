/*
 * Sets up a floor and three pillars that cast into one shadow controller, then an editor with two
 * lamps over them. The lighting comes first, because every slab is handed to the controller it
 * returns.
 */
#include "core/kit/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "match/light/LightLayout.h"
#include "match/light/ShadowController.h"
#include "match/light/editor/LampEditor.h"
#include "scenes/GameScenes.h"

namespace {

SceneObject& BuildSlab(std::string name, Vec2 centre, Vec2 size, Color color) {
    const auto slab = SceneObject::Create(std::move(name));
    // The place goes into the mesh and the object's own position is left alone: a pillar at x = 2
    // with width 0.8 spans 1.6 to 2.4.
    slab->Add<engine::MeshRenderer>(engine::Mesh::Quad(engine::Rect::Around(centre, size)))->SetColor(color);
    return *slab;
}

} // namespace

void BuildLampsScene() {
    const auto shadows = BuildLighting(SceneObject::Create("Camera")->Add<Camera>());
    shadows->SetOccluder(AddLightSettings(BuildSlab("Floor", {}, {40, 40}, Palette::Cream)));
    for (const Vec2& centre : {Vec2(0, 1.2f), Vec2(2, -0.8f), Vec2(-1.5f, -1.8f)}) {
        shadows->SetOccluder(AddLightSettings(BuildSlab("Pillar", centre, {0.8f, 0.8f}, Palette::Steel), true));
    }

    const auto editor = BuildLampEditor(Node::Canvas("UIRoot"));
    BuildLamp(editor, "Amber lamp", {0, -0.6f}, Palette::Amber);
    editor->setSelected(BuildLamp(editor, "Sky lamp", {3, 1.2f}, Palette::Sky));
}
