/*
 * Plays tricks for a bot that is out of the round. `Think` strolls until one is due, goes to a
 * seeker, starts it through `Use`, and in a later thought ends it by sending `ActorSkill::None`.
 * `Self().skill` tells whether one is running.
 */
#include "server/bots/GhostMind.h"

#include <algorithm>

namespace server {
namespace {

constexpr ActorSkill kHiderTricks[] = {ActorSkill::Decelerate, ActorSkill::Agaric, ActorSkill::Trap};
constexpr float kHauntRange = 2.5f;
constexpr double kCastTime = 2;
constexpr double kCircleTime = 5;

bool LeavesPickup(ActorSkill skill) {
    return skill == ActorSkill::Agaric || skill == ActorSkill::Trap;
}

} // namespace

void GhostMind::Think() {
    const ActorSkill running = Self().skill;
    if (running != ActorSkill::None) {
        if (world_.now >= skillEndsAt_) return Use(ActorSkill::None);
        if (!LeavesPickup(running)) InPlace(); // A circle goes along with it.
        return;
    }
    if (tricksLeft_ == 0 || world_.now < nextTrickAt_) {
        Stroll();
        return;
    }
    // Nothing is spent on the way: the trick stays due until the bot is in range.
    if (!InPlace()) return;

    const ActorSkill trick = Self().Is(ActorType::Searcher) ? ActorSkill::PowerExplore : random_.Pick(kHiderTricks);
    --tricksLeft_;
    nextTrickAt_ = In(30, 60);
    skillEndsAt_ = world_.now + (LeavesPickup(trick) ? kCastTime : kCircleTime);
    puppet_.Halt();
    Use(trick);
}

/// Either side's tricks are best played beside a seeker. Goes to the nearest one, and is true once there.
bool GhostMind::InPlace() {
    const auto distance = [&](const Player& other) {
        // Anyone but a living seeker counts as `kNever` away and so ranks behind every seeker.
        return other.Living() && other.Is(ActorType::Searcher) ? puppet_.DistanceTo(other.position) : kNever;
    };
    return CloseIn(*std::ranges::min_element(world_.players, {}, distance), kHauntRange);
}

void GhostMind::Use(ActorSkill skill) {
    puppet_.Send(Packet(BrocastType::SyncSkill).Write(static_cast<int16_t>(skill)));
}

} // namespace server
