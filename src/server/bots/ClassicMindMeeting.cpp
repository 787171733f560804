#include <algorithm>

#include "server/bots/ClassicMind.h"
#include "server/match/Rules.h"

namespace server {
namespace {

using enum OccupationType;

constexpr float kWorthSaying = 2.5f;
constexpr float kDuckBluffChance = 0.15f;
constexpr float kHunchChance = 0.12f;

} // namespace

void ClassicMind::SitDown() {
    seated_ = true;
    const Player& self = Self();
    if (self.swallowedBy != kNobody) {
        puppet_.Send(Packet(BrocastType::SyncKill).Write(EnumType::KillType::ZavodarKill).Write(self.id));
    }
    suspicions_.MeetingBegins();
    const Player* prime = suspicions_.Prime();
    ownSuspect_ = prime && suspicions_.Of(*prime) >= kWorthSaying ? prime->id : kNobody;

    // The clients' meeting screen takes chat once its opening animation is over.
    speakAt_ = world_.meetingCaller == self.id ? In(4.5f, 6) : In(6, 15);
    voteAt_ = Meetings::kVotingOpens + In(1, 10);
}

void ClassicMind::Confer() {
    if (world_.phase != Phase::Meeting || !Self().Living()) return;
    if (world_.now >= speakAt_) Speak();
    if (world_.now >= voteAt_) Vote();
}

const Player* ClassicMind::Scapegoat() {
    const Player& other = random_.Pick(world_.players);
    const bool ally = other.id == puppet_.Id() || (Self().Is(ActorType::Killer) && other.Is(ActorType::Killer));
    return other.Living() && !ally ? &other : nullptr;
}

/// A name and a mark read the same in every language.
void ClassicMind::Speak() {
    speakAt_ = kNever;
    const Player& self = Self();
    const Player* accused = world_.Find(ownSuspect_);
    // The goofy birds want to be voted out, and a wild accusation makes enemies.
    const bool provokes = self.Is(GoofyBird) || self.Is(DuelGoofyBird);
    if (!accused && (provokes || (self.Is(ActorType::Killer) && random_.Chance(kDuckBluffChance))))
        accused = Scapegoat();
    if (!accused || !accused->Living()) return;

    const char* mark = suspicions_.Of(*accused) >= Suspicions::kCertain ? "!!" : "?";
    puppet_.Send(Packet(BrocastType::SyncChat).Write(self.id).Write(accused->name + mark));
}

void ClassicMind::Vote() {
    voteAt_ = kNever;
    const Player* choice = suspicions_.Prime();
    // A goose without proof skips; a duck now and then sows doubt.
    if (!choice || suspicions_.Of(*choice) < proofWanted_)
        choice = Self().Is(ActorType::Killer) && random_.Chance(kHunchChance) ? Scapegoat() : nullptr;
    puppet_.Send(Packet(BrocastType::SyncVote).Write(choice && !Self().Is(Zavodar) ? choice->id : kSkipVoteRequest));
}

void ClassicMind::StandUp() {
    seated_ = false;
    suspicions_.MeetingEnds();
    marked_.clear();
    bodyFound_ = kNobody;
    restUntil_ = In(0, 1.5f);
    hungryAt_ = Self().Is(Dove) ? world_.now : In(15, 35);
    sabotageAt_ = std::max(sabotageAt_, In(15, 60));
}

} // namespace server
