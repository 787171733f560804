#include "match/world/Spawn.h"

#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"

using namespace engine;

namespace {

// Layout units above the screen's lower edge.
constexpr float kLowest = 180;
constexpr float kHighest = 600;

/// The layout stands in the middle of a window of any shape.
float ScreenHeightOf(float layoutHeight, const SceneObject& inside) {
    const auto canvas = inside.GetInParents<Canvas>();
    if (!canvas) return layoutHeight;
    return canvas->Object().Transform().Point({0, layoutHeight - Canvas::kLayoutSize.y / 2}).y;
}

} // namespace

void Spawn::Update() {
    countTime += Time::Delta();
    if (countTime < spawnTime || Rocks.empty()) return;
    countTime = 0;

    const float height = ScreenHeightOf(Random().Range(kLowest, kHighest), Object());
    const Prefab& rock = Rocks.at(Random().Range(0, static_cast<int>(Rocks.size())));
    Scenes::Build([&] {
        other = rock(parent);
        other->SetPosition({Object().Position().x, height});
        other->SetSiblingIndex(0);
    });
}
