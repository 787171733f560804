#include "server/bots/SeekerMind.h"

#include <algorithm>
#include <cmath>

#include "server/match/Rules.h"

namespace server {
namespace {

// Chances are for each thought.
constexpr float kNoticeBlendedIn = 0.045f; ///< Only at close quarters.
constexpr float kNoticeOutOfPlace = 0.16f;
constexpr float kLastMinuteFactor = 2;
constexpr float kUrgency = 3;
constexpr float kPlainMapProps = 80;
constexpr float kBlendRadius = 3;
constexpr float kCloseQuarters = 3;
constexpr float kVainSearchChance = 0.12f; ///< For each place on the round.
constexpr double kTrailTime = 3;

} // namespace

void SeekerMind::Think() {
    if (world_.PhaseTime() < Referee::kSeekingBegins) return;
    if (!Chase()) Patrol();
}

bool SeekerMind::LastMinute() const {
    return world_.PhaseTime() >= Referee::kSeekingEnds - MatchRules::kKillTime;
}

bool SeekerMind::Notices(const Player& hider) {
    if (!hider.Is(ActorType::Disguiser) || !puppet_.Sees(hider)) return false;
    if (!hider.disguise || (hider.motionBits & StatusBit::kMoving) || Skills::IsDetected(world_, hider)) return true;
    const bool blendsIn = std::ranges::any_of(world_.arena.props, [&](const Arena::Prop& prop) {
        return prop.disguise == hider.disguise && glm::distance(prop.position, hider.position) < kBlendRadius;
    });
    // A disguise that blends in gives itself away only at close quarters. Among more props the seeker looks longer at
    // each, or a cluttered map would hide every hider.
    const float clutter = std::max(1.0f, static_cast<float>(world_.arena.props.size()) / kPlainMapProps);
    const bool close = puppet_.DistanceTo(hider.position) < kCloseQuarters;
    const float chance = !blendsIn ? kNoticeOutOfPlace : close ? kNoticeBlendedIn * std::pow(clutter, 3.5f) : 0;
    // It looks harder as the clock runs down.
    const auto spent = static_cast<float>((world_.PhaseTime() - Referee::kSeekingBegins) / MatchRules::kSeekTime);
    const float urgency = 1 + kUrgency * std::clamp(spent, 0.0f, 1.0f);
    return random_.Chance(chance * urgency * (LastMinute() ? kLastMinuteFactor : 1));
}

bool SeekerMind::Chase() {
    const Player* quarry = world_.Find(quarry_);
    if (!quarry || !quarry->Living() || world_.now > giveUpAt_) {
        const auto noticed = std::ranges::find_if(world_.players, [&](const Player& other) { return Notices(other); });
        quarry = noticed == world_.players.end() ? nullptr : &*noticed;
    }
    quarry_ = quarry ? quarry->id : kNobody;
    if (!quarry) return false;

    if (puppet_.Sees(*quarry)) giveUpAt_ = world_.now + kTrailTime;
    // A hider may stand closer to the furniture than a bot's grid reaches.
    if (CloseIn(*quarry, MatchRules::kCatchRange * 1.5f)) {
        puppet_.Send(Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(quarry_));
    }
    return true;
}

void SeekerMind::Patrol() {
    if (round_.empty()) {
        round_ = world_.arena.sights;
        for (const auto& prop : world_.arena.props) round_.push_back(prop.position);
        random_.Shuffle(round_);
    }
    if (!puppet_.Visit(round_.back(), random_.Range(0.2f, 1.0f))) return;
    round_.pop_back();
    if (random_.Chance(kVainSearchChance)) SearchInVain();

    const auto distance = [&](Vec2 place) { return puppet_.DistanceTo(place); };
    // A place behind a wall has not been searched.
    std::erase_if(round_, [&](Vec2 place) { return puppet_.Sees(place); });
    if (!round_.empty()) std::iter_swap(std::ranges::min_element(round_, {}, distance), round_.end() - 1);
}

void SeekerMind::SearchInVain() {
    if (LastMinute() || --lives_ > 0) return;
    puppet_.Send(Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(puppet_.Id()));
}

} // namespace server
