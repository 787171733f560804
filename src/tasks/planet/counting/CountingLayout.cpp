/*
 * Builds the panels of three tasks: the rubbish bin, the rock turret and the leaf duct. Each
 * builder creates the panel, adds physics and trigger areas, stores the parts in the task's fields
 * and connects events to its methods. The helpers before them make single pieces. Many positions
 * here have to agree with each other or with the movement code in the task classes.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/PanelPhysics.h"
#include "match/world/Spawn.h"
#include "tasks/framework/EventData.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/TriggerRelay.h"
#include "tasks/planet/counting/CleanLeafes.h"
#include "tasks/planet/counting/CleanRocks.h"
#include "tasks/planet/counting/EmptyTheTrash.h"

using namespace engine;

namespace {

/// Walls round a rectangle.
void Enclose(Node parent, const Rect& room) {
    const std::vector<Vec2> corners{room.min, {room.max.x, room.min.y}, room.max, {room.min.x, room.max.y}};
    parent.Group("Walls", {}).Add<Collider>(Shape::Chain{corners, true});
}

Ref<Body> BuildRubbish(Node bin, int index) {
    constexpr int kAcross = 5, kKinds = 6;
    const int row = index / kAcross;
    // Five to a row, with odd rows shifted by 24 so that the pieces nest: index 7 is row 1, column
    // 2, at (12, -30).
    const Vec2 at{-128 + 58 * (index % kAcross) + 24 * (row % 2), -84 + 54 * row};
    const Node piece = bin.Image("Rubbish", fmt::format("tasks/planet/bin/rubbish_{}", index % kKinds), {.at = at});
    piece.Object().SetLocalAngle(static_cast<float>(index * 77));
    piece.Add<Collider>(Shape::Circle{26}, ColliderOptions{.friction = 0.1f, .bounce = 0.1f});
    return piece.Add<Body>(BodyOptions{.rotates = true, .angularDrag = 2});
}

Spawn::Prefab RockPrefab(int kind, float speed) {
    return [=](Ref<SceneObject> sky) -> Ref<SceneObject> {
        const std::string picture = fmt::format("tasks/planet/turret/rock_{}", kind);
        const Node rock = Node(sky).Image("Rock", picture);
        rock.Add<RockBehavior>()->speed = speed;
        // Kinematic, because RockBehavior::Update sets the position itself.
        rock.Add<Body>(BodyOptions{.kinematic = true});
        rock.Add<Collider>(Shape::Circle{38});

        AnimationClip blast = AnimationClip::Once("tasks/planet/turret/blast");
        // Fires at the end of the blast and removes the rock. With its collider off, a hit rock
        // would never set off the edge area that clears the others.
        blast.events = {{blast.seconds, [](SceneObject& object) { object.Get<RockBehavior>()->Destroy(); }}};
        rock.Add<Animator>(AnimatorController{.states = {{"Whole", AnimationClip::Still(picture)}, {"Blast", blast}},
                                              .transitions = {{"Whole", "Blast", {{"on", true}}}}});
        return rock;
    };
}

Ref<Animator> BuildFan(Node machine, Vec2 at) {
    // One loop is one full turn, so a fan takes 6 seconds for it when idle and 0.4 while sucking.
    const auto whirl = [](SceneObject& fan, float progress) { fan.SetLocalAngle(360 * progress); };
    return BuildPart(machine, "Fan", "tasks/planet/duct/fan", {.at = at})
        .Add<Animator>(AnimatorController{
            .states = {{"Idle", {.seconds = 6, .loop = true, .pose = whirl}},
                       {"Sucking", {.seconds = 0.4f, .loop = true, .pose = whirl}}},
            .transitions = {{"Idle", "Sucking", {{"on", true}}}, {"Sucking", "Idle", {{"on", false}}}}});
}

// Call with num rising from 0: the body is appended to leafRigidbod, and CleanLeafes later uses
// num as its index there.
void BuildLeaf(Node machine, const Ref<CleanLeafes>& task, int num, Vec2 at) {
    const Node leaf =
        BuildPart(machine, fmt::format("Leaf{}", num), fmt::format("tasks/planet/duct/leaf_{}", num % 3), {.at = at});
    leaf.Add<Collider>(Shape::Circle{45}, ColliderOptions{.bounce = 0.6f});
    // Light enough for the faint draught of an opening to set it adrift.
    task->leafRigidbod.push_back(
        leaf.Add<Body>(BodyOptions{.rotates = true, .mass = 0.005f, .drag = 0.1f, .angularDrag = 4}));

    const auto relay = leaf.Add<EventData>();
    relay->onClickDown = {task, [=] { task->OnPointDownLeaf(num); }};
    relay->onClickUp = {task, &CleanLeafes::OnPointUpLeaf};
    relay->onDrag = {task, &CleanLeafes::OnDrag};
}

} // namespace

void BuildEmptyTheTrash(Node parent, MissionType type) {
    constexpr Vec2 kBinAt{-136, 6}, kLeverAt{214, 0};
    const auto [task, machine] =
        BuildPanel<EmptyTheTrash>(parent, type, {"tasks/planet/bin/cabinet", "把拉杆向下拉住，直到垃圾掉光"});

    const Node bin = machine.Mask("Bin", {.at = kBinAt, .size = {350, 380}});
    bin.Add<PanelPhysics>(Vec2(0, -320));
    // The walls go down to -900, far below the floor, to keep falling pieces in the shaft. The
    // chute area spans -920 to -240, under the mask's lower edge at -190, so pieces count about as
    // they drop out of view.
    Enclose(bin, {{-172, -900}, {172, 260}});
    for (int index = 0; index < EmptyTheTrash::kPieces; ++index) task->rubbish.push_back(BuildRubbish(bin, index));
    task->boxCollider =
        bin.Image("Floor", "tasks/planet/bin/floor", {.at = {0, -126}}).Add<Collider>(Shape::Box{{350, 28}});
    // It reaches to the foot of the shaft, so that nothing leaves it and enters again.
    BuildTriggerArea(bin, "Chute", {0, -580}, {400, 680})->entered.Add(task, &EmptyTheTrash::OnPieceFallen);
    machine.Image("Glass", "tasks/planet/bin/glass", {.at = kBinAt});

    const Node lever = machine.Group("Lever", {.at = kLeverAt, .size = {200, 280}});
    task->leverBars = lever.Image("Bars", "tasks/planet/bin/bars", {.at = {0, 40}}).Frame();
    task->leverHandle = lever.Image("Handle", "tasks/planet/bin/handle", {.at = {0, 84}}).Frame();
    lever.Add<EventData>()->onClickUp = {task, &EmptyTheTrash::OnPointUp};
    // Runs from the handle's rest height, 84, to the -65 of kHandlePulled in EmptyTheTrash.cpp;
    // change them together.
    BuildDragCue(machine, {kLeverAt + Vec2(0, 84), kLeverAt + Vec2(0, -65)});
}

void BuildCleanRocks(Node parent, MissionType type) {
    constexpr Vec2 kWindow{800, 400};
    const auto [task, machine] =
        BuildPanel<CleanRocks>(parent, type, {"tasks/planet/turret/sky", "点击陨石，击落二十颗"});

    const Node sky = machine.Mask("Sky", {.at = {0, 10}, .size = kWindow});
    sky.Add<PanelPhysics>();
    task->BG = sky.Add<EventData>();
    // Spans x from -580 to -500. A rock of radius 38 touches it with its centre at -462, when its
    // right side, at -424, has already passed the window's edge at -400.
    BuildTriggerArea(sky, "Edge", {-kWindow.x / 2 - 140, 0}, {80, 2 * kWindow.y});

    const auto spawner = sky.Group("Spawner", {.at = {kWindow.x / 2 + 50, 0}}).Add<Spawn>();
    // RockBehavior::Start clamps the height to its parent's bounds, so the rocks must be children
    // of the sky.
    spawner->parent = sky;
    spawner->spawnTime = 0.6f;
    spawner->Rocks = {RockPrefab(0, 130), RockPrefab(1, 170), RockPrefab(2, 210)};

    const Node aim = sky.Group("Aim", {});
    // RockBehavior tells a shot from the edge by this tag; without it a hit would remove the rock
    // uncounted.
    aim.Object().SetTag(CleanRocks::kAimTag);
    aim.Image("Sight", "tasks/planet/turret/sight");
    task->transform_AIM = aim;
    task->collider2D = aim.Add<Collider>(Shape::Circle{18}, ColliderOptions{.trigger = true});

    // Under the close button, which the machine already has.
    machine.Image("Frame", "tasks/planet/turret/frame").Object().SetSiblingIndex(0);
    // Goes to index 0 after the frame did, so the frame ends up drawn over the sky.
    sky.Object().SetSiblingIndex(0);
    task->text = machine.Label("Count", {.at = {0, -194}, .size = {150, 44}}, {.size = 32, .color = Palette::Leaf});
}

void BuildCleanLeafes(Node parent, MissionType type) {
    constexpr Vec2 kMouth{-326, 9};
    constexpr Vec2 kLeaves[CleanLeafes::kLeaves] = {{-106, -30}, {-136, 166}, {-90, -205}, {45, 90},
                                                    {75, -136},  {211, -15},  {241, -211}};
    const auto [task, machine] = BuildPanel<CleanLeafes>(
        parent, type,
        {.picture = "tasks/planet/duct/case", .hint = "把叶子一片片拖进左边的吸风口", .inTouchSpace = true});

    machine.Add<PanelPhysics>();
    // The left wall passes through the middle of the mouth. A leaf of radius 45 that it stops
    // still overlaps the trigger, which reaches right to -273.
    Enclose(machine, {{-326, -277}, {507, 295}});
    // Uses `stayed`, so a leaf refused while another was held can still be taken after the
    // release.
    BuildTriggerArea(machine, "Mouth", kMouth, {106, 256})->stayed.Add(task, &CleanLeafes::OnInMouth);
    task->leftAnimator = BuildFan(machine, {-440, 214});
    task->rightAnimator = BuildFan(machine, {-440, -196});
    for (const float y : {63, -45})
        task->lights.push_back(BuildPart(machine, "Lamp", "tasks/common/lamp_green", {.at = {-482, y}}).Hidden());
    for (int num = 0; num < CleanLeafes::kLeaves; ++num) BuildLeaf(machine, task, num, kLeaves[num]);
    BuildDragCue(machine, {kLeaves[0], kMouth});
}
