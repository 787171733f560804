/*
 * Sets the map's decorations moving: cameras, the reactor, transformers, and a rubbish chute
 * paired with a cannon. `BuildDecoration` builds the cameras itself, but takes the other pictures
 * from the scenery, by their "effect" text, so the scenery must have them by then. The helpers add
 * animators, sounds and particles to those pictures. Clip events then call components on the same
 * object, which ties the sounds and scraps to the animation.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "match/light/LightLayout.h"
#include "match/map/MapOrder.h"
#include "match/map/MapSite.h"
#include "match/world/Frames.h"
#include "match/world/SurvCameraAnimator.h"
#include "match/world/TaskAnimator.h"
#include "match/world/TransformerAnimCtrl.h"
#include "match/world/WorldLayout.h"

using namespace engine;

namespace {

constexpr AudioOptions kNearby{.range = 8};

/// Rests on the picture's first frame, and plays `running` while the bool "on" is set.
Ref<Animator> AddSwitchedAnimator(SpriteRenderer& picture, AnimationClip running) {
    // "Off" holds whatever sprite the picture has now, so call this while it still shows its first
    // frame. A clip that plays once runs again only after "on" has been cleared and set anew.
    return picture.Object().Add<Animator>(
        AnimatorController{.states = {{"Off", {.frames = {picture.GetSprite()}}}, {"On", std::move(running)}},
                           .transitions = {{"Off", "On", {{"on", true}}}, {"On", "Off", {{"on", false}}}}});
}

template <class T>
AnimationClip::Event CallAt(float seconds, void (T::*operation)()) {
    // The component is looked up when the event fires, so it may be added after the clip is made.
    // It must be there by then, as the result is dereferenced unchecked.
    return {seconds, [operation](SceneObject& object) { std::invoke(operation, *object.Get<T>()); }};
}

void BuildCamera(const MapSite& site, const TiledObject& object) {
    const auto picture = MapScenery::BuildUpright(object, site.root);
    picture->Object().SetTag(SurvCameraAnimator::kCameraTag);
    AddLightSettings(picture->Object());
    AddSwitchedAnimator(*picture, AnimationClip::Loop(FramesOf(*picture), 3).Reversed());
}

void AnimateReactor(SpriteRenderer& core) {
    core.Object().SetTag("Reactor");
    AddSwitchedAnimator(core, AnimationClip::Loop(FramesOf(core), 6));
}

void AnimateTransformer(SpriteRenderer& machine, float delay) {
    // These still frames follow each burst of sparks: 24 at 12 a second make two quiet seconds.
    constexpr int kQuietFrames = 24;
    constexpr float kFramesPerSecond = 12;
    AnimationClip sparks = AnimationClip::Loop(FramesOf(machine));
    sparks.frames.insert(sparks.frames.end(), kQuietFrames, machine.GetSprite());
    // Worked out after the quiet frames are in, so that they count. Six spark frames make 30 in
    // all, a cycle of 2.5 s.
    sparks.seconds = static_cast<float>(sparks.frames.size()) / kFramesPerSecond;
    // The sound starts with the sparks. The second call comes halfway through the cycle, which is
    // in the quiet part as long as there are fewer than 24 spark frames: with six, at 1.25 s, when
    // the sparks ended at 0.5 s.
    sparks.events = {CallAt(0, &TransformerAnimCtrl::PlayeSound),
                     CallAt(sparks.seconds / 2, &TransformerAnimCtrl::RandomRestart)};

    SceneObject& object = machine.Object();
    // Starts switched off; the control added below holds the delay.
    object.Add<Animator>(sparks)->SetEnabled(false);
    const auto control = object.Add<TransformerAnimCtrl>();
    control->timer = delay;
    control->audio = object.Add<AudioSource>("", AudioOptions{.volume = 0.25f, .range = 6});
    control->clips = {"task/zap", "task/switch_on"};
}

Ref<Animator> AnimateCannon(SpriteRenderer& cannon) {
    AnimationClip shot = AnimationClip::Once(FramesOf(cannon), 14);
    // Frames 0, 1, 2, 3 become 1, 2, 3, 0.
    std::ranges::rotate(shot.frames, shot.frames.begin() + 1); // It ends at rest.
    shot.events = {SoundEvent("task/laser")};

    cannon.Object().Add<AudioSource>("", kNearby);
    // "Down" and "Up" play the same shot. Having two states lets a change of "isUp" fire again
    // while "on" stays set. Nothing leads back to "Rest", and nothing needs to, as the shot's last
    // frame is the resting picture.
    return cannon.Object().Add<Animator>(
        AnimatorController{.states = {{"Rest", {.frames = {cannon.GetSprite()}}}, {"Down", shot}, {"Up", shot}},
                           .transitions = {{AnimatorController::kAnyState, "Down", {{"on", true}, {"isUp", false}}},
                                           {AnimatorController::kAnyState, "Up", {{"on", true}, {"isUp", true}}}}});
}

Ref<SceneObject> BuildScraps(SpriteRenderer& chute) {
    const auto object = SceneObject::Create("Scraps", chute.Object());
    object->SetPosition(chute.Bounds().Centre());
    // Scraps fly up in a fan about the vertical and fall back. One thrown straight up at 3 stops
    // rising after 3 / 7, about 0.43 s, and drops for the rest of its life.
    const auto scraps = object->Add<ParticleSystem>(ParticleOptions{.sprites = Resources::LoadFrames("world/scrap"),
                                                                    .duration = 0.8f,
                                                                    .area = {0.5f, 0.1f},
                                                                    .lifetime = {0.6f, 0.9f},
                                                                    .direction = {55, 125},
                                                                    .speed = {1.8f, 3},
                                                                    .size = {0.2f, 0.3f},
                                                                    .spin = {-300, 300},
                                                                    .gravity = {0, -7}});
    scraps->sortingOrder = MapOrder::kWeather;
    scraps->material.enableHiden = true;
    return object;
}

Ref<TaskAnimator> AnimateChute(SpriteRenderer& chute) {
    AnimationClip emptying = AnimationClip::Once(FramesOf(chute), 3);
    // The rattle comes at the start, the scraps 0.2 s later, and `setAnimatorOn` once the whole
    // clip has played.
    emptying.events = {SoundEvent("task/rattle"), CallAt(0.2f, &TaskAnimator::rubbishAnimatorPlay),
                       CallAt(emptying.seconds, &TaskAnimator::setAnimatorOn)};
    AddSwitchedAnimator(chute, emptying);
    // `SoundEvent` plays through the source on the same object, so the chute needs one of its own.
    chute.Object().Add<AudioSource>("", kNearby);
    const auto tasks = chute.Object().Add<TaskAnimator>();
    tasks->rubbishParticle = BuildScraps(chute);
    return tasks;
}

std::vector<Ref<SpriteRenderer>> PicturesWith(const MapSite& site, std::string_view effect) {
    std::vector<Ref<SpriteRenderer>> pictures;
    for (const TiledObject& object : site.file.Objects()) {
        // An object without an "effect" reads as empty text and is passed over. The pictures keep
        // the order of the map's objects.
        if (object.Text("effect", "") == effect) pictures.push_back(site.scenery.PictureOf(object.id));
    }
    return pictures;
}

} // namespace

void BuildDecoration(const MapSite& site) {
    for (const TiledObject* camera : site.file.OfType("camera")) BuildCamera(site, *camera);
    SceneObject::Create("SurvCameraAnimator", site.root)->Add<SurvCameraAnimator>();

    for (const auto& core : PicturesWith(site, "reactor")) AnimateReactor(*core);
    float delay = 0;
    // Each machine gets a timer one higher than the last (1, 2, 3 and so on), so no two start with
    // the same delay.
    for (const auto& machine : PicturesWith(site, "transformer")) AnimateTransformer(*machine, ++delay);

    const auto chutes = PicturesWith(site, "rubbish");
    const auto cannons = PicturesWith(site, "cannon");
    // Only the first chute and the first cannon are joined up, and only if the map has both.
    // Otherwise neither is animated, since the chute's `TaskAnimator` is given the cannon's
    // animator to work with.
    if (!chutes.empty() && !cannons.empty()) AnimateChute(*chutes[0])->fireAnimator = AnimateCannon(*cannons[0]);
}
