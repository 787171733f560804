/*
 * Assembles the object tree of a figure in the world and hands its parts to `ActorView` and
 * `FigureRig`. Everything drawn hangs under one art object, where the bird has a branch of its own
 * beside the circles, the morph and the marks. Which parent a part gets decides which movements it
 * follows. References are filled in before the calls that use them.
 */
#include "match/figure/FigureLayout.h"

#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/figure/ActorView.h"
#include "match/figure/FigureRig.h"

using namespace engine;

namespace {

/// Back to front.
enum DrawOrder { kCircles = -2, kShadow, kFeet, kTorso, kSkin, kEyes, kBeak, kHat, kMarks };

constexpr Vec2 kDetectiveMarkAt{-0.5f, 0.62f};
constexpr Vec2 kDoveMarkAt{0.62f, 0.8f};
constexpr float kScopeAlpha = 0.45f;

Ref<SceneObject> Child(SceneObject& parent, std::string name, Vec2 at = {}) {
    const auto child = SceneObject::Create(std::move(name), parent);
    child->SetLocalPosition(at);
    return child;
}

Ref<SpriteRenderer> Layer(SceneObject& parent, std::string name, DrawOrder order, std::string_view sprite = "",
                          Vec2 at = {}) {
    const auto layer = Child(parent, std::move(name), at)->Add<SpriteRenderer>(sprite);
    layer->sortingOrder = order;
    return layer;
}

void BuildBird(ActorView& view) {
    // The ground offset sits on this extra parent because the rig overwrites its own local
    // position with every pose. Lift and stretch are thus measured from the feet.
    const auto stance = Child(*view.art, "Stance", {0, kFigureGround});
    const auto rig = view.rig = Child(*stance, "Rig")->Add<FigureRig>();
    // A sibling of the rig, so the shadow stays on the ground when the figure rises. The rig
    // scales it separately.
    rig->shadow = view.shadowRender = Layer(*stance, "Shadow", kShadow, "figure/feet/shadow", {0, -0.02f});
    rig->feet = view.feetRender = Layer(rig->Object(), "Feet", kFeet);
    rig->torso = view.bodyRender = Layer(rig->Object(), "Torso", kTorso);

    // Skin, eyes, beak and hat are the torso's children and so take part in its lean and bob
    // without being animated themselves.
    SceneObject& torso = rig->torso->Object();
    view.skinRender = Layer(torso, "Skin", kSkin);
    rig->eyes = view.EyeRender = Layer(torso, "Eyes", kEyes);
    rig->beak = view.FaceRender = Layer(torso, "Beak", kBeak);
    view.hatRender = Layer(torso, "Hat", kHat);

    // Needs all five of the rig's renderers, for it sets the beak and then shows a pose on the
    // others.
    rig->SetSpecies(Species::Goose);
    view.animator = rig->Object().Add<Animator>(FigureRig::Controller());
    view.skinAnimator = view.skinRender->Object().Add<Animator>();
}

void BuildCircles(ActorView& view) {
    view.scop = Child(*view.art, "Scope");
    // The scope is switched by its object, the outline below by its renderer, as `DrawCircle` does
    // it.
    view.scop->SetActive(false);
    view.meshFilter = view.scop->Add<MeshRenderer>();
    view.meshFilter->SetColor(Color::Red.WithAlpha(kScopeAlpha));
    view.detection = Child(*view.art, "Detection");
    view.lineRenderer = ActorView::GetLineRenderer(*view.detection);
    view.lineRenderer->SetEnabled(false);
    view.meshFilter->sortingOrder = view.lineRenderer->sortingOrder = kCircles;
}

} // namespace

Ref<ActorView> BuildActorFigure(SceneObject& actor) {
    // Lets the draw orders above count within this actor, so that one figure's hat does not mix
    // with the layers of another.
    actor.GetOrAdd<SortingGroup>();
    const auto view = actor.Add<ActorView>();
    const auto art = view->art = Child(actor, "Figure");
    BuildBird(*view);
    BuildCircles(*view);
    // Hangs beside the stance, not in it, so the prop stays when `SetMorph` switches the bird off.
    view->defaulRender = Layer(*art, "Morph", kTorso);
    // The order must match `TipsType`: `NoKill` 0, `Kill` 1, `Dove` 2. The first two share a
    // position because one replaces the other, while the Dove's can stand beside them.
    view->ShowKillsTips = {Layer(*art, "NoKillMark", kMarks, "figure/marks/no_kill", kDetectiveMarkAt),
                           Layer(*art, "KillMark", kMarks, "figure/marks/kill", kDetectiveMarkAt),
                           Layer(*art, "DoveMark", kMarks, "figure/marks/dove", kDoveMarkAt)};
    // Hides the marks, which start out active, and so has to come after the array is filled.
    view->InitShowTips();
    return view;
}
