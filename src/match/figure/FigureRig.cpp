/*
 * Animates a figure in the world by computing poses instead of storing keyframes. The animator
 * calls a clip with its progress, the clip's function answers a `FigurePose`, and `Show` applies
 * that to the renderers. The functions keep no state, so one controller serves all figures. The
 * last pose is remembered, so that a change of species can redraw it, and the torso's paint is
 * shared with the figure's view.
 */
#include "match/figure/FigureRig.h"

#include <cmath>

#include "core/kit/Choreography.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

using namespace engine;
using Motion::Arch;
using Motion::Wave;

namespace {

// Each animation is a function of its progress `t`, from 0 to 1.

/// Taller and thinner, or flatter and wider below 0.
Vec2 Stretched(float amount) {
    // 0.25 gives 0.75 of the width and 1.25 of the height.
    return {1 - amount, 1 + amount};
}

FigurePose Idle(float t) {
    // The blink lasts 4% of the clip, about 0.14 of its 3.6 seconds.
    return {.stretch = Stretched(0.014f * Wave(2 * t)), .lean = Wave(t), .eyesShut = t > 0.8f && t < 0.84f};
}

FigurePose Waddle(float t) {
    // Halfway through, the step is 4. At `t` = 1 it would be 8, one past the last, which `Show`
    // wraps round.
    return {.bob = 0.04f * std::abs(Wave(t)), .lean = 7 * Wave(t + 0.25f) - 3, .step = int(t * FigureRig::kStepFrames)};
}

FigurePose Drift(float t) {
    return {.lift = 0.12f + 0.05f * Wave(t), .lean = 4 * Wave(t + 0.25f), .eyesShut = t > 0.9f, .ghost = true};
}

// The cubic factor holds the size for most of the dive and then drops it to 0: at half time it is
// still 0.875. The figure ends with no size at all, as if swallowed.
FigurePose Dive(float t) {
    return {
        .lift = 0.35f * Arch(t), .stretch = Stretched(0.25f * t) * (1 - t * t * t), .lean = -50 * t, .eyesShut = true};
}

FigurePose PopUp(float t) {
    // Starts from size 0, where the dive ended, and the size factor reaches 1 at `t` = 0.4, which
    // is 0.16 seconds in.
    return {.lift = 0.3f * Arch(t), .stretch = Stretched(0.2f * Arch(t)) * std::min(1.0f, 2.5f * t)};
}

// Falls for the first 0.91 of 1.3 seconds, then squashes on landing with its eyes shut. The height
// shrinks with the square of the time, as in a real fall: 1.6 at the start, 1.2 halfway, 0 at
// touchdown, where the second part takes over without a jump.
FigurePose FlutterDown(float t) {
    constexpr float kTouchdown = 0.7f;
    if (t >= kTouchdown)
        return {.stretch = Stretched(-0.22f * Arch((t - kTouchdown) / (1 - kTouchdown))), .eyesShut = true};
    const float fallen = t / kTouchdown;
    return {.lift = 1.6f * (1 - fallen * fallen),
            .stretch = Vec2(std::min(1.0f, 5 * fallen)),
            .lean = 12 * Wave(3 * fallen),
            .step = int(3 * fallen * FigureRig::kStepFrames)};
}

FigurePose Peck(float t) {
    return {.stretch = Stretched(-0.08f * Arch(t)), .lean = -38 * Arch(t)};
}

// The clip looks its rig up on the object it is played on, so the animator must sit on the same
// object as the `FigureRig`.
AnimationClip Once(FigurePose (*animation)(float), float seconds) {
    return {.seconds = seconds, .pose = [=](SceneObject& rig, float t) { rig.Get<FigureRig>()->Show(animation(t)); }};
}

AnimationClip Loop(FigurePose (*animation)(float), float seconds) {
    AnimationClip clip = Once(animation, seconds);
    clip.loop = true;
    return clip;
}

} // namespace

AnimatorControllerPtr FigureRig::Controller() {
    constexpr const char* kAny = AnimatorController::kAnyState;
    // Built once and shared. Vent, spawn and kill require "Ghost" to be false, so a ghost does not
    // play them. "Invent" goes on to "Outvent" by trigger alone, which keeps a diver out of sight
    // until then. "Outvent", "SpawnIn" and "Kill" lead back to "Idle", from where "Move" takes
    // over if it is set.
    static const auto controller = std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"Idle", Loop(Idle, 3.6f)},
                                      {"Move", Loop(Waddle, 0.48f)},
                                      {"Ghost", Loop(Drift, 2.2f)},
                                      {"Invent", Once(Dive, 0.375f)},
                                      {"Outvent", Once(PopUp, 0.4f)},
                                      {"SpawnIn", Once(FlutterDown, 1.3f)},
                                      {"Kill", Once(Peck, 0.3f)}},
                           .transitions = {{kAny, "Ghost", {{"Ghost"}}},
                                           {"Ghost", "Idle", {{"Ghost", false}}},
                                           {kAny, "Invent", {{"Invent"}, {"Ghost", false}}},
                                           {"Invent", "Outvent", {{"Outvent"}}},
                                           {kAny, "SpawnIn", {{"SpawnIn"}, {"Ghost", false}}},
                                           {kAny, "Kill", {{"Kill"}, {"Ghost", false}}},
                                           {"Idle", "Move", {{"Move"}}},
                                           {"Move", "Idle", {{"Move", false}}},
                                           {"Outvent", "Idle"},
                                           {"SpawnIn", "Idle"},
                                           {"Kill", "Idle"}}});
    return controller;
}

void FigureRig::SetSpecies(Species species) {
    standing_ = Resources::LoadSprite("figure/feet/stand");
    steps_ = Resources::LoadFrames("figure/feet/walk");
    living_ = FigureArt::Layer(species, "torso");
    ghostly_ = FigureArt::Layer(species, "ghost");
    eyesOpen_ = FigureArt::Layer(species, "eyes");
    eyesShut_ = FigureArt::Layer(species, "eyes_shut");
    beak->SetSprite(FigureArt::Layer(species, "beak"));
    // Puts the new pictures on at once, in the pose last shown. The beak is set above because
    // `Show` does not touch it.
    Show(pose_);
}

void FigureRig::Show(const FigurePose& pose) {
    pose_ = pose;
    Object().SetLocalPosition({0, pose.lift});
    Object().SetLocalScale(pose.stretch);
    // Shrinks as the figure rises: a lift of 0.25 at normal width gives 1 / 1.25 = 0.8.
    shadow->Object().SetLocalScale(pose.stretch.x / (1 + pose.lift));

    // The torso's pivot lies on the ground, but it rocks about its belly.
    constexpr float kBellyHeight = 0.25f;
    const float lean = glm::radians(pose.lean);
    // Turning about the ground would swing the belly sideways, so the torso is moved back by as
    // much. At 30 degrees that is 0.125 across and about 0.03 up.
    torso->Object().SetLocalPosition(kBellyHeight * Vec2(std::sin(lean), 1 - std::cos(lean)) + Vec2(0, pose.bob));
    torso->Object().SetLocalAngle(pose.lean);

    // A step of -1 stands. The test for empty frames also prevents a division by zero in the
    // remainder below.
    const bool walks = pose.step >= 0 && !steps_.empty();
    feet->SetSprite(pose.ghost ? nullptr : walks ? steps_[pose.step % steps_.size()] : standing_);
    torso->SetSprite(pose.ghost ? ghostly_ : living_);
    torso->SetAlpha(pose.ghost ? FigureArt::kGhostAlpha : 1);
    PaintTorso(pose.ghost);
    eyes->SetSprite(pose.eyesShut ? eyesShut_ : eyesOpen_);
}

// The view paints the torso in the player's colours whenever they change; a ghost's are paled over them.
void FigureRig::PaintTorso(bool ghost) {
    // A material other than the last paled one was set by the view, or is the living paint itself,
    // and becomes the new living paint. Without the comparison, a ghost's own paled colours would
    // be taken for the player's and paled again with each pose, until they were white. Keeping the
    // living paint also brings the colours back when the ghost state ends.
    engine::Material& paint = torso->material;
    if (paint != ghostPaint_) livingPaint_ = paint;
    ghostPaint_ = FigureArt::Paled(livingPaint_);
    paint = ghost ? ghostPaint_ : livingPaint_;
}
