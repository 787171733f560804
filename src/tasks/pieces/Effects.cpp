/*
 * Plays short effects on the parts of a panel: a pulse, an entrance, and a burst of specks that
 * remove themselves.
 */
#include "tasks/pieces/Effects.h"

#include "core/kit/Node.h"
#include "engine/Application.h"
#include "engine/tween/Tween.h"
#include "tasks/framework/PanelLayout.h"

using namespace engine;

namespace {

constexpr float kBurstSeconds = 0.55f;

void ScaleBack(SceneObject& object, float from) {
    // Ends earlier tweens, which would go on changing the scale, but also those that move or fade
    // the object. The scale ends at 1, so the object's size belongs in its rectangle.
    Tween::KillAll(object);
    object.SetLocalScale(from);
    Tween::Scale(object, 1, 0.25f).Ease(Ease::OutBack);
}

} // namespace

void Effects::Pulse(SceneObject& object) {
    ScaleBack(object, 1.15f);
}

void Effects::PopIn(SceneObject& object) {
    object.SetActive(true);
    ScaleBack(object, 0.3f);
}

void Effects::Burst(const SceneObject& from, std::string_view sprite, int count) {
    const Vec2 origin = from.LocalPosition();
    // The specks are siblings of `from`, so scale and distance are divided by the parent's unit to
    // look alike on every machine.
    const float unit = UnitOf(from.Parent());
    for (int i = 0; i < count; ++i) {
        const Ref<Image> speck = Node(from.Parent()).Image("Speck", sprite);
        SceneObject& object = speck->Object();
        object.SetLocalPosition(origin);
        object.SetLocalScale(Random().Range(0.6f, 1.1f) / unit);

        // Each speck has its own slice of the circle: of 8, speck 2 flies off between 90 and 135
        // degrees.
        const float angle = 360 * (static_cast<float>(i) + Random().Value()) / static_cast<float>(count);
        Tween::MoveLocal(object, origin + DirectionOf(angle) * Random().Range(45.0f, 85.0f) / unit, kBurstSeconds);
        Tween::Fade(speck, 0, kBurstSeconds).Ease(Ease::InQuad);
        object.Destroy(kBurstSeconds);
    }
}
