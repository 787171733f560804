/*
 * Builds three wiping missions from one template: the stains, the cloth that is dragged over them
 * and a cue that shows the stroke. Each public function supplies its pictures and positions, and
 * picks the pointer event and the handler that count a wipe. The handlers receive the stain's
 * number, which is also its place in the task's list.
 */
#include <span>

#include <fmt/core.h>

#include "engine/resources/Resources.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/DragPiece.h"
#include "tasks/spaceship/WipingPanels.h"

namespace {

struct WipingLook {
    /// The frames of the stains, used in turn.
    std::string stainFrames;
    // A view that owns nothing, so the positions must outlive the build; the callers pass static
    // arrays.
    std::span<const Vec2> stains;
    std::string cloth;
    Vec2 clothAt;
};

/// `crossing` is the pointer event that counts as a wipe.
template <class T>
void BuildWiping(const BuiltPanel<T>& panel, const WipingLook& look, PointerTarget::Event PointerTarget::* crossing,
                 void (T::*wipe)(int)) {
    // The wipe lambdas copy this reference together with the current id, so each stain goes on
    // reporting its own number after the loop has moved on.
    const Ref<T> task = panel.task;
    const auto frames = engine::Resources::LoadFrames(look.stainFrames);
    for (int id = 0; const Vec2& at : look.stains) {
        // With three frames, stain 4 takes the picture ending in _1. The remainder needs at least
        // one loaded frame.
        const auto stain = panel.machine.Image(fmt::format("Stain{}", id),
                                               fmt::format("{}_{}", look.stainFrames, id % frames.size()), {.at = at});
        ((*stain.Pointer()).*crossing).Add(task, [=] { ((*task).*wipe)(id); });
        // Appended in id order, because Wipe uses the id as an index into this list.
        task->stains.push_back(stain);
        ++id;
    }

    const Node cloth = panel.machine.Image("Cloth", look.cloth, {.at = look.clothAt});
    cloth.Pointer()->onDown.Add(task, &WipingPanel::OnPointerDownItem);
    task->cloth = cloth.Add<DragPiece>();

    // Needs at least one stain. For the dishes the cue goes from the sponge at (266, -96) to (-95,
    // 46), across to (55, 46) and back.
    const Vec2 first = look.stains.front(), stroke{75, 0};
    BuildDragCue(panel.machine, {look.clothAt, first - stroke, first + stroke, first - stroke});
}

} // namespace

void BuildCleanDishes(Node parent, MissionType type) {
    static constexpr Vec2 kStains[] = {{-20, 46}, {-160, 62}, {-168, -62}, {-36, -78}};
    BuildWiping(BuildPanel<Task_CleanDishes>(parent, type, {"tasks/dishes/sink", "拖动海绵，来回擦掉盘子上的污渍"}),
                {"tasks/dishes/stain", kStains, "tasks/dishes/sponge", {266, -96}}, &PointerTarget::onExit,
                &Task_CleanDishes::OnDirtyExit);
}

void BuildCleanManifolds(Node parent, MissionType type) {
    // Here a wipe counts as the pointer enters a stain; the other two missions count it on
    // leaving.
    static constexpr Vec2 kStains[] = {{70, 10}, {-235, 30}, {-85, -20}, {225, 50}, {-150, -135}};
    BuildWiping(
        BuildPanel<Task_CleanManifolds>(parent, type, {"tasks/manifolds/engine", "拖动抹布，来回擦掉管道上的油污"}),
        {"tasks/manifolds/oil", kStains, "tasks/manifolds/rag", {268, -156}}, &PointerTarget::onEnter,
        &Task_CleanManifolds::OnDirtyEnter);
}

void BuildCleanPoolBalls(Node parent, MissionType type) {
    static constexpr Vec2 kBalls[] = {{20, 0}, {-100, 60}, {-100, -60}, {-220, 116}, {-220, 0}, {-220, -116}};
    const auto panel =
        BuildPanel<Task_CleanPoolBalls>(parent, type, {"tasks/pool/table", "拖动毛巾，来回擦亮每一颗球"});
    // OnInit picks from these at random, which replaces the pictures that BuildWiping gives out in
    // turn.
    panel.task->dirtyImgs = engine::Resources::LoadFrames("tasks/pool/grime");
    BuildWiping(panel, {"tasks/pool/grime", kBalls, "tasks/pool/towel", {230, -90}}, &PointerTarget::onExit,
                &Task_CleanPoolBalls::OnTouchBallExit);
}
