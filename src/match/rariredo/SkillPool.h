#pragma once

#include <queue>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"
#include "match/rariredo/SkillTrigger.h"

/// Keeps the pickups that are not on the floor. It only grows.
class SkillPool : public Component {
public:
    static constexpr int skillCount = 10; ///< Made at a time.
    static inline Ref<SkillPool> Instance;

    /// Lays one on the floor; `actor` can walk over it.
    Ref<SkillTrigger> GetFromPool(SkillType skillType, Vec2 position, Ref<Actor> actor);
    void ReturnPool(Ref<SkillTrigger> pickup);
    void FillPool();

    engine::SpritePtr sprite_Agaric, sprite_Trap;

private:
    void Awake() override;

    std::queue<Ref<SkillTrigger>> availableObjects;
};

Ref<SkillPool> BuildSkillPool();
