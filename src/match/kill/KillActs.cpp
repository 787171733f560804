/*
 * Computes whole kill cut-scenes from the time alone: a pose is built afresh for `t`, and nothing
 * is carried from one call to the next. An act starts from `Waddling` and a victim, lays its own
 * moves over them, and passes the pose through `AddAftermath` for what follows `kImpact` and
 * `kCollapse`. `KillActs` lists the acts, and an act's place in that list is the number by which
 * callers choose it.
 */
#include "match/kill/KillActs.h"

#include "core/kit/Choreography.h"

using namespace engine;
using namespace Motion;

// Each act is a function of the time `t`, in seconds. Lengths are layout units from the middle of the floor.

namespace {

constexpr float kImpact = 1.3f;
constexpr float kCollapse = 2.2f;
constexpr float kWings = -700;
constexpr Vec2 kFacingLeft{-1, 1};

// The rocking stops once the walk is complete, so from `arrival` on the killer stands upright at
// height 0, and an act can add its own angles and offsets.
KillProp Waddling(float t, float arrival, float toX) {
    const float walked = Span(t, 0, arrival, Ease::OutQuad);
    const float rock = walked < 1 ? Wave(4 * t) : 0;
    return {true, {glm::mix(kWings, toX, walked), 10 * std::abs(rock)}, 8 * rock};
}

/// It minds its own business until `alarm`, then spins round with a start and trembles.
KillProp Unsuspecting(float t, float alarm) {
    if (t < alarm) return {true, kVictimMark, 2 * Wave(t)};
    const Vec2 fright{3 * Wave(14 * t), 36 * Arch(Span(t, alarm, alarm + 0.22f))};
    return {true, kVictimMark + fright, -5, kFacingLeft};
}

/// What all acts share from the impact on: the bang, the gloating, and the ghost that leaves the body.
void AddAftermath(KillPose& pose, float t) {
    if (t < kImpact) return;
    const float bang = Span(t, kImpact, kImpact + 0.4f);
    pose.burst = {bang < 1, kVictimMark + Vec2(0, 110), 20 * bang, Vec2(1.25f * Arch(std::sqrt(bang)))};
    pose.shake = 18 * (1 - bang) * Vec2(Wave(13 * t), Wave(17 * t));
    pose.feathers = Span(t, kImpact, kKillActSeconds - 0.3f);
    if (t < kCollapse) return;

    // This adds to the killer's place, so the act must have set it before the call.
    pose.killer.at.y += 22 * std::abs(Wave(1.8f * (t - kCollapse)));
    pose.victim.shown = false;
    pose.body = {true, kVictimMark, 0, Vec2(1, Span(t, kCollapse, kCollapse + 0.3f, Ease::OutBack))};
    const float risen = Span(t, kCollapse + 0.2f, kKillActSeconds, Ease::OutQuad);
    pose.ghost = {risen > 0, kVictimMark + Vec2(110 * risen + 12 * Wave(t), 30 + 130 * risen), 5 * Wave(t),
                  kFacingLeft * 0.7f * Clamp01(3 * risen)};
}

// The same wobble goes to a negative width and a positive height: 0.06 gives -1.44 by 0.2, so the
// shape gets narrower as it gets taller. It has died down when the body takes over.
KillProp Pancake(float t) {
    const float wobble = 0.06f * Wave(5 * t) * (1 - Span(t, kImpact, kCollapse));
    return {true, kVictimMark, 0, {-1.5f + wobble, 0.14f + wobble}};
}

KillPose Mallet(float t) {
    const float windUp = Span(t, 0.7f, 1.15f, Ease::OutQuad);
    const float swing = Span(t, kImpact - 0.1f, kImpact, Ease::InQuad);
    const float recovery = Span(t, 1.7f, 2.15f, Ease::OutBack);

    KillPose pose{.killer = Waddling(t, 0.7f, -160), .victim = t < kImpact ? Unsuspecting(t, 0.85f) : Pancake(t)};
    pose.killer.angle += 16 * windUp - 34 * swing + 18 * recovery;
    AddAftermath(pose, t);
    // Placed after `AddAftermath`, so that the mallet hops along with the gloating killer. Its
    // angle goes from -12 to 55 in the wind-up, to -88 at the impact and to -16 at rest.
    pose.weapon = {true, pose.killer.at + Vec2(50, 80), -12 + 67 * windUp - 143 * swing + 72 * recovery};
    return pose;
}

KillPose Anvil(float t) {
    const float tug = Arch(Span(t, 0.75f, 1.05f));
    const float fall = Span(t, 0.95f, kImpact, Ease::InQuad);
    const float bounce = Arch(Span(t, kImpact, 1.55f));
    const float topple = Span(t, 1.85f, kCollapse, Ease::InQuad);

    KillPose pose{.killer = Waddling(t, 0.7f, -235), .victim = t < kImpact ? Unsuspecting(t, 0.9f) : Pancake(t)};
    pose.killer.scale = {1 + 0.15f * tug, 1 - 0.25f * tug};
    pose.killer.at.y += 50 * Arch(Span(t, kImpact, 1.6f));
    pose.rigging = {true, {-8, 110 - 30 * tug + 400 * Span(t, 1.05f, 1.7f, Ease::InQuad)}};
    const Vec2 dangling{0, 310};
    // The anvil falls from 310 to 22 above the mark. Halfway through the time, the squared ease
    // has covered a quarter of the way: 310 - 72 = 238.
    const Vec2 place = glm::mix(dangling, Vec2(0, 22), fall) + Vec2(230 * topple, 26 * bounce + 70 * Arch(topple));
    pose.weapon = {true, kVictimMark + place, 4 * Wave(0.8f * t) * (1 - fall) - 75 * topple};
    AddAftermath(pose, t);
    return pose;
}

KillPose Present(float t) {
    const float toss = Span(t, 0.55f, 0.85f);
    // The full retreat puts the killer at -150 - 230 = -380 by 1.2 s. Half of it is taken back by
    // the collapse, which leaves -265.
    const float retreat = Span(t, 0.85f, 1.2f, Ease::OutQuad) - Span(t, 1.7f, kCollapse, Ease::InOutQuad) / 2;
    const float swell = Span(t, 0.9f, kImpact, Ease::InQuad);

    KillPose pose{.killer = Waddling(t, 0.55f, -150), .victim = {true, kVictimMark, 0, kFacingLeft}};
    // Taken before the retreat is subtracted, so the present flies from where the killer stood and
    // is not dragged along.
    const Vec2 held = pose.killer.at + Vec2(90, 60);
    pose.weapon = {t < kImpact, glm::mix(held, kVictimMark + Vec2(-95, 0), toss) + Vec2(0, 110 * Arch(toss)),
                   12 * swell * Wave(12 * t), Vec2(1 + 0.5f * swell)};
    pose.killer.at.x -= 230 * retreat;
    if (t > 0.85f && t < 1.7f) pose.killer.scale = kFacingLeft;

    pose.sooty = t >= kImpact;
    pose.victim.at.y = pose.sooty ? 0 : 20 * std::abs(Wave(3 * t)) * toss; // It does like a present.
    pose.victim.angle = -85 * Span(t, 1.9f, kCollapse, Ease::InQuad);
    AddAftermath(pose, t);
    return pose;
}

} // namespace

const std::array<KillAct, 3>& KillActs() {
    static constexpr std::array<KillAct, 3> kActs{{
        {"Mallet", "kill/props/mallet", "kill/props/bonk", Mallet},
        {"Anvil", "kill/props/anvil", "kill/props/dust", Anvil},
        {"Present", "kill/props/present", "kill/props/blast", Present},
    }};
    return kActs;
}
