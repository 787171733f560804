/*
 * Hands out skill pickups from a queue of reusable ones and adds skillCount more whenever it has
 * run empty.
 */
#include "match/rariredo/SkillPool.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "match/actor/Actor.h"
#include "match/map/MapOrder.h"

using namespace engine;

void SkillPool::Awake() {
    Instance = this;
    FillPool();
}

void SkillPool::FillPool() {
    for (int i = 0; i < skillCount; ++i) availableObjects.push(Instantiate([this] { return BuildPickup(Object()); }));
}

Ref<SkillTrigger> SkillPool::GetFromPool(SkillType skillType, Vec2 position, Ref<Actor> actor) {
    if (availableObjects.empty()) FillPool();
    const Ref<SkillTrigger> pickup = availableObjects.front();
    availableObjects.pop();

    // A returned pickup still has the values of its last use, so each is set anew.
    pickup->skillType = skillType;
    pickup->spellcaster = std::move(actor);
    pickup->spriteRenderer->SetSprite(skillType == SkillType::Agaric ? sprite_Agaric : sprite_Trap);
    pickup->Object().SetPosition(position);
    pickup->Object().SetZ(DepthAt(position.y));
    pickup->Object().SetActive(true);

    SceneObject& picture = pickup->spriteRenderer->Object();
    // Shrunk first, as the tween grows it from its current scale to 1.
    picture.SetLocalScale(0.2f);
    Tween::Scale(picture, 1, 0.3f).Ease(Ease::OutBack);
    return pickup;
}

// A pickup may be returned only once per use: queued twice, it would be handed to two casters.
void SkillPool::ReturnPool(Ref<SkillTrigger> pickup) {
    pickup->Object().SetActive(false);
    availableObjects.push(std::move(pickup));
}
