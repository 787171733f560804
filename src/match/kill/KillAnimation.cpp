/*
 * Dresses the cast of a kill cut-scene and applies poses to its objects. `PlayKillAnimation` sets
 * the looks, colours and sprites for one act and opens the scene; the animator on `content` then
 * drives `ShowPose` until `Finish` closes it. `ShowPose` writes the whole pose, so nothing of an
 * earlier one lingers.
 */
#include "match/kill/KillAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "match/actor/Actor.h"
#include "match/figure/ActorAvatarView.h"
#include "match/kill/KillActs.h"

using namespace engine;

namespace {

constexpr Color kSoot = Color::Hex(0x4a4358);
constexpr float kFeatherReach = 330;

void Place(SceneObject& object, const KillProp& prop) {
    object.SetActive(prop.shown);
    object.SetLocalPosition(prop.at);
    object.SetLocalAngle(prop.angle);
    object.SetLocalScale(prop.scale);
}

/// They fan out fast, then rock as they sink.
void Scatter(SceneObject& feathers, float progress) {
    feathers.SetActive(progress > 0 && progress < 1);
    // A fifth of the way through, 1 - 0.8^5, or about 0.67, of the reach is already covered.
    const float flown = 1 - std::pow(1 - progress, 5.0f);
    for (int i = 0; i < feathers.ChildCount(); ++i) {
        // The headings run from 10 to 170 degrees. The division needs at least two feathers.
        const float heading = glm::radians(10 + 160.0f * i / (feathers.ChildCount() - 1));
        // The remainder runs through 0, 3, 2, 1, so neighbours reach 0.55, 1, 0.85 and 0.7 of
        // `kFeatherReach`.
        const float reach = kFeatherReach * (0.55f + 0.15f * (i * 7 % 4)) * flown;
        SceneObject& feather = feathers.Child(i);
        feather.SetLocalPosition(reach * Vec2(std::cos(heading), std::sin(heading)) -
                                 Vec2(0, 150 * progress * progress));
        feather.SetLocalAngle(i * 50 + 35 * std::sin(progress * 12 + i));
        feather.Get<Image>()->SetAlpha(Clamp01(5 * (1 - progress)));
    }
}

} // namespace

void KillAnimation::PlayKillAnimation(Ref<Actor> killer, Ref<Actor> victim, int type) {
    killerView->UpdateView(killer->Look());
    killerView->SetSpecies(killer->IsHunter() ? Species::Duck : Species::Goose);
    deadView->UpdateView(victim->Look());
    ghostView->UpdateView(victim->Look());

    const Material plumage = FigureArt::Plumage(victim->colorIdx);
    deadRender->material = plumage;
    for (const auto& feather : feathers->Children()) feather->Get<Image>()->material = plumage;

    // A type outside the list throws here, before the scene is opened.
    const KillAct& act = KillActs().at(type);
    weaponRender->SetSprite(act.weapon);
    weaponRender->SetNativeSize();
    burstRender->SetSprite(act.burst);

    content->SetActive(true);
    content->Get<Animator>()->SetInteger("Dead", type);
    ShowPose(act.pose(0));
    // Without this, a second kill 2 s into a running scene would be closed by the first call after
    // only 1.5 s.
    CancelCall(&KillAnimation::Finish);
    After(kKillActSeconds, &KillAnimation::Finish);
}

void KillAnimation::ShowPose(const KillPose& pose) {
    stage->Get<UiRect>()->SetAnchoredPosition(pose.shake);
    Place(killerView->Object(), pose.killer);
    Place(deadView->Object(), pose.victim);
    Place(weaponRender->Object(), pose.weapon);
    Place(*rigging, pose.rigging);
    Place(burstRender->Object(), pose.burst);
    Place(deadRender->Object(), pose.body);
    Place(ghostView->Object(), pose.ghost);
    deadView->Object().Get<UiRect>()->shade = pose.sooty ? kSoot : Color::White;
    Scatter(*feathers, pose.feathers);
}
