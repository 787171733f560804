/*
 * Answers questions about a match and queues its outgoing packets. The lookups scan the vectors of
 * players and bodies and return a pointer into them, or null, so a result holds only until that
 * vector changes. `Announce` and `Tell` just append to `outbox`; `MayReceive` decides whether one
 * receiver may have such an event.
 */
#include "server/match/MatchState.h"

#include <algorithm>
#include <utility>

namespace server {

MoveAllowance::MoveAllowance(const ServerLimits& limits)
    : walkSpeed(static_cast<float>(limits.walkSpeed)),
      moveBurstSeconds(limits.moveBurstSeconds),
      pushSlack(static_cast<float>(limits.pushSlack)),
      rangeSlack(static_cast<float>(limits.rangeSlack)) {}

Player* MatchState::Find(PlayerId id) {
    // `as_const` picks the const overload; without it this would call itself for ever. The cast is
    // sound, since the match here is not const.
    return const_cast<Player*>(std::as_const(*this).Find(id));
}

const Player* MatchState::Find(PlayerId id) const {
    const auto found = std::ranges::find(players, id, &Player::id);
    return found == players.end() ? nullptr : &*found;
}

const Body* MatchState::BodyOf(PlayerId victim) const {
    const auto found = std::ranges::find(bodies, victim, &Body::victim);
    return found == bodies.end() ? nullptr : &*found;
}

int MatchState::CountLiving(ActorType side) const {
    return std::ranges::count_if(players, [&](const Player& player) { return player.Living() && player.Is(side); });
}

int32_t MatchState::StatusBits(const Player& player) const {
    if (player.alive) return player.motionBits;
    return player.motionBits | (Classic() ? StatusBit::kDead : StatusBit::kFail);
}

bool MatchState::DoorShut(int32_t id) const {
    const auto found = doorsShutUntil.find(id);
    // A door with the end time 30 is shut at 29.9 and open at 30, so an expired entry does no
    // harm.
    return found != doorsShutUntil.end() && now < found->second;
}

bool MatchState::MayReceive(const Event& event, PlayerId receiver) const {
    if (!event.IsFor(receiver)) return false;
    const Player* player = Find(receiver);
    // A receiver without a seat in the match does not count as dead, and gets no ghost's words.
    return !event.onlyForTheDead || (player && !player->alive);
}

void MatchState::Enter(Phase next) {
    phase = next;
    phaseSince = now;
}

void MatchState::Announce(PlayerId about, const Packet& packet) {
    outbox.push_back({about, ChannelType::All, packet.CloneBytes()});
}

void MatchState::Tell(PlayerId receiver, const Packet& packet) {
    outbox.push_back({receiver, ChannelType::ToUser, packet.CloneBytes()});
}

} // namespace server
