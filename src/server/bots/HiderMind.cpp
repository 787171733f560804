#include "server/bots/HiderMind.h"

#include <algorithm>

#include "server/match/Rules.h"

namespace server {
namespace {

/// Near enough to be hidden before the seekers set out.
constexpr float kFarthestProp = 22;
constexpr float kPanicRange = 3;
constexpr float kPanicChance = 0.03f; ///< In each thought.
constexpr float kCalmAfter = 15;

} // namespace

void HiderMind::Think() {
    AnswerScans();
    switch (stage_) {
        case Stage::Waiting:
            if (world_.now >= moveAt_) ChooseProp();
            break;
        case Stage::GoingToProp:
            if (!puppet_.Visit(prop_.position, 0)) break;
            place_ = PlaceNearby(1.6f);
            stage_ = Stage::Settling;
            break;
        case Stage::Settling:
            if (!puppet_.Visit(place_, 0)) break;
            puppet_.Send(Packet(BrocastType::SyncWuKong).Write(prop_.disguise));
            puppet_.Place(place_);
            moveAt_ = In(30, 90);
            stage_ = Stage::Hidden;
            break;
        case Stage::Hidden: KeepStill(); break;
    }
}

/// Every hider's own client tells the others when a scan has found it.
void HiderMind::AnswerScans() {
    const bool detected = Skills::IsDetected(world_, Self());
    if (std::exchange(announced_, detected) == detected) return;
    puppet_.Send(Packet(BrocastType::SyncDetectededPlayer).Write(int32_t{detected}));
}

void HiderMind::ChooseProp() {
    constexpr int kTries = 10;
    if (world_.arena.props.empty()) return;
    for (int i = 0; i < kTries; ++i) {
        prop_ = random_.Pick(world_.arena.props);
        const float distance = puppet_.DistanceTo(prop_.position);
        if (distance > Puppet::kSight && distance < kFarthestProp) break;
    }
    stage_ = Stage::GoingToProp;
}

/// One that has seen no seeker for a while grows bold and moves; one that is watched keeps still, or loses its nerve.
void HiderMind::KeepStill() {
    const auto seeker = [&](const Player& other) { return other.Is(ActorType::Searcher) && puppet_.Sees(other); };
    const bool threatened = std::ranges::any_of(world_.players, [&](const Player& other) {
        return seeker(other) && puppet_.DistanceTo(other.position) < kPanicRange;
    });
    if (std::ranges::any_of(world_.players, seeker)) moveAt_ = std::max(moveAt_, In(kCalmAfter, 2 * kCalmAfter));
    if (threatened ? random_.Chance(kPanicChance) : world_.now >= moveAt_) ChooseProp();
}

} // namespace server
