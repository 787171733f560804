/*
 * Builds the lamp panel and the lamps it edits. The panel's controls call the editor's setters
 * when they change. A lamp's click goes from its pointer target through `Draggable` to
 * `LampScript`, which makes its light the editor's selection.
 */
#include "core/kit/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "match/light/LightSource.h"
#include "match/light/editor/Draggable.h"
#include "match/light/editor/LampEditor.h"
#include "match/light/editor/LampScript.h"

namespace {

constexpr int kLampSize = 8;

Ref<Slider> BuildDial(Node column, const std::string& name) {
    column.Label(name + "Caption", {.size = {240, 24}}, {.size = 18})->SetText(name);
    return column.Slider(name, {.size = {240, 0}}, {.max = 360});
}

} // namespace

Ref<LampEditor> BuildLampEditor(Node canvas) {
    const Node panel = canvas.Image("LampEditor", "kit/panel", {Anchor::TopLeft, {12, -12}, {300, 300}});
    const Node column = panel.Column("Controls", Place::Filling(20), {.spacing = 4});
    const auto editor = panel.Add<LampEditor>();
    editor->selectLabel = column.Label("Selected", {.size = {240, 36}});
    editor->onoff = column.CheckBox("OnOff", {.size = {48, 0}}).OnChange(editor, &LampEditor::OnOff);
    editor->cone = BuildDial(column, "Cone");
    editor->cone->changed.Add(editor, &LampEditor::SetCone);
    editor->rotation = BuildDial(column, "Rotation");
    editor->rotation->changed.Add(editor, &LampEditor::SetRot);
    return editor;
}

Ref<LightSource> BuildLamp(Ref<LampEditor> editor, std::string name, Vec2 position, Color color) {
    const auto lamp = SceneObject::Create(std::move(name));
    lamp->SetPosition(position);
    // Gets no sprite here, because `LampScript` sets one from the light's state on every update.
    lamp->Add<SpriteRenderer>();
    const auto light = lamp->Add<LightSource>();
    light->size = kLampSize;
    light->lightColor = color;

    const auto drag = lamp->Add<Draggable>();
    const auto pointer = lamp->Add<PointerTarget>();
    // Dragging only flips a flag; the move itself happens in `Draggable::LateUpdate`.
    pointer->onBeginDrag.Add(drag, [drag] { drag->isDragged(true); });
    pointer->onEndDrag.Add(drag, [drag] { drag->isDragged(false); });
    pointer->onClick.Add(drag, &Draggable::invokeClicked);

    // Its `Start` looks up the renderer, the light and the draggable on this object, so all three
    // have to be there before it runs.
    const auto script = lamp->Add<LampScript>();
    script->onSprite = engine::Resources::LoadSprite("editor/lamp/on");
    script->offSprite = engine::Resources::LoadSprite("editor/lamp/off");
    // Used unchecked when the lamp is clicked, so the panel has to exist before its lamps.
    script->lampEditor = editor;
    return light;
}
