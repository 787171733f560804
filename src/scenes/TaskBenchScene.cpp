/*
 * Lays out a bench for trying loose task pieces: a camera that handles mouse drags, a wooden
 * table, three draggable leaves and, on a canvas of its own, the task bench.
 */
#include <fmt/core.h>

#include "core/kit/Node.h"
#include "core/language/LanguageManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/light/editor/Draggable.h"
#include "scenes/GameScenes.h"
#include "tasks/bench/SidePieces.h"
#include "tasks/bench/TaskMgr.h"

using namespace engine;

void BuildTaskBenchScene() {
    SceneObject::Create("LanguageManager")->Add<LanguageManager>();
    const auto camera = SceneObject::Create("Camera");
    camera->Add<Camera>();
    camera->Add<MouseDrag>();
    const auto table = SceneObject::Create("Table");
    table->Add<MeshRenderer>(Mesh::Quad(Rect::Around({}, {40, 40})))->SetColor(Palette::Wood);
    table->SetZ(1);

    for (int i = 0; i < 3; ++i) {
        const auto leaf = SceneObject::Create(fmt::format("Leaf{}", i));
        // Centres the row on the origin: i = 0, 1 and 2 give x = -3, 0 and 3. The circles of
        // radius 0.3 stay well apart.
        leaf->SetPosition({3 * (i - 1), 0});
        leaf->Add<SpriteRenderer>(fmt::format("tasks/planet/duct/leaf_{}", i));
        leaf->Add<Collider>(Shape::Circle{0.3f});
        leaf->Add<Draggable>();
    }
    BuildTaskBench(Node::Canvas("UIRoot"));
}
