/*
 * Builds the valve panel and the safe panel and wires pointer events to the pieces that turn. Each
 * piece is a component on its own picture, so dragging the picture moves or turns that same
 * object. The names given to the lock's children matter, because MoveKey finds them by name.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/planet/turning/InsertKeys.h"
#include "tasks/planet/turning/RepairWaterPipe.h"

using namespace engine;

namespace {

/// A cue that goes round `centre` from one angle to another.
void BuildTurnCue(Node parent, Vec2 centre, float radius, float from, float to) {
    constexpr int kLegs = 6;
    std::vector<Vec2> path;
    // The counter is a float so that leg / kLegs is a fraction, and <= takes in the far end: seven
    // points for six legs. From -20 to 250 that makes a point every 45 degrees.
    for (float leg = 0; leg <= kLegs; ++leg) path.push_back(centre + radius * DirectionOf(Lerp(from, to, leg / kLegs)));
    BuildDragCue(parent, std::move(path));
}

Ref<MoveKey> BuildKey(Node picture, Node lock) {
    const auto key = picture.Add<MoveKey>();
    key->targetPos = lock;
    const auto pointer = picture.Pointer();
    pointer->onBeginDrag.Add(key, &MoveKey::OnBeginDrag);
    pointer->onDrag.Add(key, &MoveKey::OnDrag);
    pointer->onEndDrag.Add(key, &MoveKey::OnEndDrag);
    return key;
}

} // namespace

void BuildRepairWaterPipe(Node parent, MissionType type) {
    constexpr Vec2 kHub{-130, 0};
    const auto [task, machine] =
        BuildPanel<RepairWaterPipe>(parent, type, {"tasks/planet/valve/station", "逆时针转动阀门，把水箱灌满"});

    const Node picture = machine.Image("Wheel", "tasks/planet/valve/wheel", {.at = kHub});
    const auto wheel = task->rotateWheel = picture.Add<RotateWheel>();
    wheel->repairWaterPipe = task;
    wheel->flowSound = picture.Add<AudioSource>("task/pour", AudioOptions{.loop = true});
    picture.Pointer()->onDrag.Add(wheel, &RotateWheel::OnDrag);
    picture.Pointer()->onEndDrag.Add(wheel, &RotateWheel::OnEndDrag);

    const Node tank = machine.Mask("Tank", {.at = {232, 6}, .size = {140, 280}});
    // RotateWheel::Awake remembers this position as the empty level, so m_water must be set before
    // Awake runs.
    wheel->m_water = tank.Image("Water", "tasks/planet/valve/water_0", {.at = {0, -200}});
    wheel->m_water->Add<Animator>(AnimationClip::Loop("tasks/planet/valve/water", 6));
    machine.Image("Glass", "tasks/planet/valve/glass", {.at = {232, 6}});
    // A finger that follows the cue sweeps 270 degrees, which turns the wheel by half of that,
    // 135.
    BuildTurnCue(machine, kHub, 122, -20, 250);
}

void BuildInsertKeys(Node parent, MissionType type) {
    constexpr Vec2 kKeyAt{-236, -10}, kLockAt{116, 0};
    const Node machine =
        BuildPanel<InsertKeys>(parent, type, {"tasks/planet/safe/door", "把钥匙拖进锁孔，顺时针转到底再松手"}).machine;

    const Node loose = machine.Image("LooseKey", "tasks/planet/safe/key", {.at = kKeyAt});
    const Node lock = machine.Group("Lock", {.at = kLockAt, .size = {300, 300}});
    // Positions under the lock are relative to it, so the loose key's place becomes (-352, -10).
    // The cue hangs under "target" and goes when Insert hides that.
    BuildDragCue(lock.Image("target", "tasks/planet/safe/keyhole"), {kKeyAt - kLockAt, {}});
    // The 210 degrees of finger travel are worth 105 of the key, enough to reach the 90 that
    // OnEndDrag asks for.
    BuildTurnCue(lock.Image("enter", "tasks/planet/safe/turn").Hidden(), {}, 126, 110, -100);
    lock.Image("end", "tasks/planet/safe/open").Hidden();
    BuildKey(loose, lock)->childKey = lock.Image("Preview", "tasks/planet/safe/bow").Hidden();
    // Stays hidden until Insert looks it up by the name "key" and shows it.
    BuildKey(lock.Image("key", "tasks/planet/safe/bow").Hidden(), lock)->isEnter = true;
}
