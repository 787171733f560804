/*
 * Springs a pickup when a player touches it: the player's own client slows them for a while, and
 * the pickup goes back to SkillPool.
 */
#include "match/rariredo/SkillTrigger.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "match/actor/Actor.h"
#include "match/rariredo/SkillPool.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

void Hinder(const Ref<Actor>& victim, MatchRules::Hindrance hindrance) {
    victim->intoTrap = true;
    victim->multiplySpeed = hindrance.speedFactor;
    Audio::Play("match/pickup");
    // Never cancelled, so the release from one pickup also ends a later one's hold.
    const auto release = [victim] {
        victim->multiplySpeed = 1;
        victim->intoTrap = false;
    };
    Tween::Sequence(victim).Wait(hindrance.seconds).Call({victim, release});
}

} // namespace

void SkillTrigger::OnTriggerEnter(Collider& other) {
    const auto actor = other.Object().Get<Actor>();
    // A pickup that is inactive isn't on the floor. The caster and a sprinting player leave it
    // lying; sprinting is known by multiplySpeed being exactly sprintSpeed.
    if (!Object().IsActive() || !actor || actor == spellcaster || actor->multiplySpeed == Actor::sprintSpeed) return;
    if (actor->hasLocalControl) Hinder(actor, skillType == SkillType::Trap ? MatchRules::kTrap : MatchRules::kAgaric);
    SkillPool::Instance->ReturnPool(this);
}
