/*
 * Builds the scene objects behind the match skills: the buttons with their casting bar, the floor
 * pickups and the pool that holds them. The builders only create parts and hand them to the
 * components' fields; the components do the rest. Much of it starts hidden or inactive until its
 * owner shows it.
 */
#include "core/kit/Motions.h"
#include "core/kit/Node.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "match/actor/MatchLayers.h"
#include "match/rariredo/RariredoSkillManage.h"
#include "match/rariredo/RariredoSkillUse.h"
#include "match/rariredo/SkillPool.h"
#include "match/rariredo/SkillTable.h"
#include "protocol/MatchRules.h"

using namespace engine;

Ref<RariredoSkillUse> BuildSkillButton(Node parent, ActorSkill skill) {
    // RowOf throws for a skill without a row, so ask only for those that SkillTable::Skills lists.
    const auto button =
        parent.PictureButton("Skill" + SkillTable::RowOf(skill).name, SkillTable::IconOf(skill), {.size = {80, 80}});
    const auto use = button.Add<RariredoSkillUse>();
    button.OnClick(use, &RariredoSkillUse::OnCilck).Hidden();
    button.Add<PopIn>();
    use->Type = skill;
    use->icon = button.Object().Get<Image>();
    // Both labels hang below the picture. They are 92 wide and the buttons stand 96 apart (80 and
    // a gap of 16), so neighbours' texts don't meet.
    use->nameTxt = button.Label("Name", {Anchor::Bottom, {0, -12}, {92, 26}}, {.size = 17, .outlined = true});
    use->useTxt = button.Label("Uses", {Anchor::Bottom, {0, -30}, {92, 22}},
                               {.size = 15, .color = Palette::Sun, .outlined = true});
    const Node badge = button.Image("Owned", "kit/rounded", {Anchor::TopRight, {8, 4}, {42, 24}}, {Palette::Ink});
    use->ownTxt = badge.Label("Text", Place::Filling({4, 0, 4, 0}), {.size = 15, .color = Color::White});
    return use;
}

Ref<RariredoSkillManage> BuildSkillButtons(Node parent) {
    const Node root = parent.Group("Skills");
    const auto skills = root.Add<RariredoSkillManage>();
    // Six buttons take 6 * 80 + 5 * 16 = 560 of the 580.
    skills->parent = root.Row("Buttons", {Anchor::Bottom, {0, 40}, {580, 80}}, {.spacing = 16}).Hidden().Frame();
    skills->slider = root.Bar("CastingBar", {.at = {0, -72}, .size = {160, 24}}, Palette::Plum);
    // The slider's parent, so that showing or hiding it takes the whole bar along.
    skills->skillDuration = Node(skills->slider->Object().Parent()).Hidden().Frame();
    return skills;
}

Ref<SkillTrigger> BuildPickup(SceneObject& parent) {
    const auto object = SceneObject::Create("Pickup", parent);
    // Switched off before the collider is added, so it can't be touched until it is laid.
    object->SetActive(false);
    object->SetLayer(MatchLayer::kPickup);
    object->Add<Collider>(Shape::Circle{MatchRules::kPickupRadius}, ColliderOptions{.trigger = true});
    const auto pickup = object->Add<SkillTrigger>();
    // The picture is a child, apart from the collider and the trigger.
    pickup->spriteRenderer = SceneObject::Create("Picture", object)->Add<SpriteRenderer>();
    pickup->spriteRenderer->material.enableHiden = true;
    return pickup;
}

Ref<SkillPool> BuildSkillPool() {
    // Caught players pass over pickups without a contact, so SkillTrigger needn't check for them.
    Physics::SetLayersMeet(MatchLayer::kPickup, MatchLayer::kCaught, false);
    const auto pool = SceneObject::Create("SkillPool")->Add<SkillPool>();
    pool->sprite_Agaric = Resources::LoadSprite("rariredo/pickups/agaric");
    pool->sprite_Trap = Resources::LoadSprite("rariredo/pickups/trap");
    return pool;
}
