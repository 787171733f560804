/*
 * Builds the body that lies on the map and the stage of the kill cut-scene, and hands the stage's
 * parts to the fields that `KillAnimation` poses. `ActController` makes an animator state of each
 * act in the list, and these states call back into `KillAnimation::ShowPose` with the act's pose
 * for the moment.
 */
#include "core/kit/Choreography.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "match/actor/MatchLayers.h"
#include "match/figure/AvatarLayout.h"
#include "match/figure/FigureLayout.h"
#include "match/kill/Deadbody.h"
#include "match/kill/KillActs.h"
#include "match/kill/KillAnimation.h"

using namespace engine;

namespace {

constexpr int kFeathers = 10;
/// Of the theatre, which stretches with the window.
constexpr Vec2 kFloor{0.5f, 0.235f};
// The pivot lies about 21 units above the lower edge of a player's picture (0.07 * 298), so a
// position means where the feet are, and squashing leaves them in place.
constexpr Vec2 kFoot{0.5f, 0.07f};
const Place kPlayer{.size = {221, 298}, .pivot = kFoot};

/// Plays the act that the integer "Dead" names.
AnimatorController ActController() {
    AnimatorController controller{.states = {{"Waiting", {}}}};
    for (int type = 0; const KillAct& act : KillActs()) {
        // The reference is to an element of the static array behind `KillActs`, so it stays valid
        // after the loop.
        const auto pose = [&act](SceneObject& content, float progress) {
            content.GetInParents<KillAnimation>()->ShowPose(act.pose(progress * kKillActSeconds));
        };
        controller.states.push_back({act.name, {.seconds = kKillActSeconds, .pose = pose}});
        // `type` counts in the order of the list, so "Dead" holds the same number with which
        // `PlayKillAnimation` indexes it.
        controller.transitions.push_back({AnimatorController::kAnyState, act.name, {{"Dead", type++}}});
    }
    return controller;
}

void BuildCast(const Node& stage, KillAnimation& scene) {
    scene.deadView = BuildActorAvatar(stage, "Victim", kPlayer);
    const auto body = stage.Image("Body", "figure/fallen/body", {.size = {272, 150}, .pivot = Vec2{0.5f, 0.114f}});
    body.Image("Face", "figure/fallen/face", Place::Filling());
    scene.deadRender = body;
    scene.ghostView = BuildActorAvatar(stage, "Ghost", kPlayer);
    scene.ghostView->SetGhost(true);
    scene.ghostView->stage->FindChild("Shadow")->SetActive(false);
    scene.killerView = BuildActorAvatar(stage, "Killer", kPlayer);
    scene.rigging = stage.Image("Rigging", "kill/props/rigging", {.pivot = Vec2{0.5f, 0}});
    // The sprite and size are left to `PlayKillAnimation`. The low pivot makes the weapon turn
    // about its lower end.
    scene.weaponRender = stage.Image("Weapon", "", {.pivot = Vec2{0.5f, 0.05f}});
    scene.burstRender = stage.Image("Burst", "", {.size = {340, 340}});

    const Node feathers = stage.Group("Feathers", {.at = kVictimMark + Vec2(0, 90)});
    for (int i = 0; i < kFeathers; ++i) feathers.Image("Feather", "kill/props/feather");
    scene.feathers = feathers;
}

} // namespace

Ref<Deadbody> BuildDeadbody() {
    const auto root = SceneObject::Create("Deadbody");
    root->SetLayer(MatchLayer::kActor);
    // Keeps body and face together when figures are sorted; the face's order of 1 puts it above
    // the body.
    root->Add<SortingGroup>();
    const auto body = SceneObject::Create("Body", root);
    body->SetLocalPosition({0, kFigureGround});
    body->Add<SpriteRenderer>("figure/fallen/body");
    SceneObject::Create("Face", body)->Add<SpriteRenderer>("figure/fallen/face")->sortingOrder = 1;
    return root->Add<Deadbody>();
}

Ref<KillAnimation> BuildKillAnimation(Node parent) {
    const Node root = parent.Group("KillAnimation");
    // It sits above `content`, so that `Finish` can switch the scene off without switching off
    // this component, and `GetInParents` finds it from there.
    const auto scene = root.Add<KillAnimation>();
    const Node content = root.Screen("KillScene", Palette::Ink);
    content.Add<AudioSource>("match/killed");
    content.Add<Animator>(ActController());
    scene->content = content;

    content.Image("Theatre", "kill/theatre", Place::Filling());
    const Node stage = content.Group("Stage", {});
    // Both anchors are one point, so the stage's origin keeps its share of the window's width and
    // height, and a shake of zero brings it back there.
    stage.Frame()->SetAnchors(kFloor, kFloor, Vec2{0.5f});
    scene->stage = stage;
    BuildCast(stage, *scene);
    content.Image("Curtains", "kill/curtains", Place::Filling());
    return scene;
}
