#pragma once

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

class Actor;

/// The kinds of pickup.
enum class SkillType { Trap, Agaric };

/// A trap or a mushroom on the floor. Every client removes it when a player steps on it; that player's own client
/// applies the hindrance.
class SkillTrigger : public Component, public engine::ContactListener {
public:
    SkillType skillType = SkillType::Trap;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Actor> spellcaster;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// It starts inactive.
Ref<SkillTrigger> BuildPickup(SceneObject& parent);
