#include "server/bots/Suspicions.h"

#include <utility>

namespace server {
namespace {

constexpr float kForEatingABody = 5;
constexpr float kForLeavingTheScene = 2.5f;
constexpr float kForLastCompany = 1.5f;
constexpr float kForBeingAccused = 2;
constexpr float kForAccusingMe = 2.5f;
constexpr float kFading = 0.4f;

constexpr double kJustNow = 6;
constexpr float kSceneRadius = 7;

} // namespace

void Suspicions::Watch() {
    const Player* first = nullptr;
    const Player* second = nullptr;
    int inView = 0;
    for (const Player& other : world_.players) {
        Impression& impression = seats_[other.seat];
        const bool vented = std::exchange(impression.inVent, other.InVent()) != other.InVent();
        if (vented && other.Free() && puppet_.Sees(other.position)) impression.blame += kCertain;
        if (!puppet_.Sees(other)) continue;
        impression.seenAt = world_.now;
        impression.seenWhere = other.position;
        second = std::exchange(first, &other);
        ++inView;
    }
    if (inView == 1) seats_[first->seat].lastCompany.reset();
    if (inView != 2) return;
    seats_[first->seat].lastCompany = second->seat;
    seats_[second->seat].lastCompany = first->seat;
}

void Suspicions::Attend() {
    for (; deedsAttended_ < world_.deeds.size(); ++deedsAttended_) {
        const Deed& deed = world_.deeds[deedsAttended_];
        const Player& actor = *world_.Find(deed.actor);
        if (actor.id == puppet_.Id()) continue;
        if (deed.kind == Deed::Kind::Accusation) {
            Hear(actor, *world_.Find(deed.target));
        } else if (world_.phase == Phase::Playing && puppet_.Sees(actor)) {
            seats_[actor.seat].blame += deed.kind == Deed::Kind::Kill ? kCertain : kForEatingABody;
        }
    }
}

void Suspicions::Hear(const Player& accuser, const Player& accused) {
    if (accused.id == puppet_.Id()) {
        seats_[accuser.seat].blame += kForAccusingMe;
    } else if (Of(accuser) < kCertain) {
        // One who is under suspicion is believed less.
        seats_[accused.seat].blame += Of(accuser) < kForBeingAccused ? kForBeingAccused : kForBeingAccused / 2;
    }
}

void Suspicions::FoundBody(const Body& body) {
    for (Impression& impression : seats_) {
        const bool near = glm::distance(impression.seenWhere, body.position) < kSceneRadius;
        if (near && world_.now - impression.seenAt < kJustNow) impression.blame += kForLeavingTheScene;
    }
}

void Suspicions::MeetingBegins() {
    for (const Player& player : world_.players) {
        const auto company = std::exchange(seats_[player.seat].lastCompany, std::nullopt);
        if (company && !player.Free()) seats_[*company].blame += kForLastCompany;
    }
}

void Suspicions::MeetingEnds() {
    for (Impression& impression : seats_) {
        if (impression.blame < kCertain) impression.blame *= kFading;
        impression.inVent = false;
    }
}

const Player* Suspicions::Prime() const {
    const Player& self = puppet_.Self();
    const Player* prime = nullptr;
    for (const Player& other : world_.players) {
        const bool ally = other.id == self.id || (self.Is(ActorType::Killer) && other.Is(ActorType::Killer));
        if (!ally && other.Free() && Of(other) > (prime ? Of(*prime) : 0)) prime = &other;
    }
    return prime;
}

} // namespace server
