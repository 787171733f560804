/*
 * Turns what a bot sees and hears into a blame score for each seat. Watch records sightings, vent
 * use and company, Attend works through the match's list of deeds, and the body and meeting calls
 * add blame from those records. Scores add up until a meeting ends and weakens those below
 * certainty. Prime then picks the highest.
 */
#include "server/bots/Suspicions.h"

#include <utility>
#include <vector>

namespace server {
namespace {

constexpr float kForEatingABody = 5;
constexpr float kForLeavingTheScene = 1.5f;
constexpr float kForLastCompany = 2.5f;
constexpr float kForBeingAccused = 2;
constexpr float kForBeingSeen = 4;
constexpr float kForAccusingMe = 2.5f;
constexpr float kFading = 0.4f;
constexpr float kForABlur = 5;
constexpr float kClearView = 4;

constexpr double kJustNow = 6;
constexpr double kCompanyRemembered = 40;
constexpr float kSceneRadius = 7;
constexpr float kBeside = 4;

} // namespace

void Suspicions::Watch() {
    std::vector<const Player*> inView;
    for (const Player& other : world_.players) {
        Impression& impression = seats_[other.seat];
        // The vent state is updated for every player, seen or not, so a change out of sight is not
        // mistaken for a fresh one later.
        const bool vented = std::exchange(impression.inVent, other.InVent()) != other.InVent();
        // This goes by the position, because Sees refuses a player who is in a vent and would miss
        // the moment of entry.
        if (vented && other.Free() && Notices(other.position)) impression.blame += kCertain;
        if (!puppet_.Sees(other) || !Notices(other.position)) continue;
        impression.seenAt = world_.now;
        impression.seenWhere = other.position;
        inView.push_back(&other);
    }
    // Who kept whom company: the one beside each, until it is seen on its own. In a crowd nobody stands out.
    for (const Player* one : inView) {
        // Players out of view keep their last company, which is what MeetingBegins asks for. With
        // two or more beside, the loop's last value is thrown away again.
        std::optional<int>& company = seats_[one->seat].lastCompany;
        int beside = 0;
        for (const Player* other : inView) {
            if (other == one || glm::distance(one->position, other->position) >= kBeside) continue;
            company = other->seat;
            ++beside;
        }
        if (beside != 1) company.reset();
    }
}

void Suspicions::Attend() {
    // The index survives between calls, so each deed is weighed once. One that went unseen is
    // passed over for good.
    for (; deedsAttended_ < world_.deeds.size(); ++deedsAttended_) {
        const Deed& deed = world_.deeds[deedsAttended_];
        const Player& actor = *world_.Find(deed.actor);
        if (actor.id == puppet_.Id()) continue;
        if (deed.kind == Deed::Kind::Accusation) {
            Hear(actor, *world_.Find(deed.target), deed.sure);
        } else if (world_.phase == Phase::Playing && puppet_.Sees(actor) && Notices(actor.position)) {
            // From across a room a kill is a blur: it saw something, not what.
            const bool clear = puppet_.DistanceTo(actor.position) <= kClearView;
            // A kill weighs 10 within 4 units and 5 beyond that. Other deeds that are no
            // accusation weigh 5 at either distance.
            const float kill = clear ? kCertain : kForABlur;
            seats_[actor.seat].blame += deed.kind == Deed::Kind::Kill ? kill : kForEatingABody;
        }
    }
}

bool Suspicions::Notices(Vec2 position) const {
    return puppet_.Sees(position) && (!busy_ || puppet_.DistanceTo(position) <= kBusySight);
}

// A sure accusation adds 4 and an unsure one 2, halved once the accuser's own blame is 2 or more.
// At 10 the accuser is ignored. Accusing this bot always costs the accuser 2.5.
void Suspicions::Hear(const Player& accuser, const Player& accused, bool sure) {
    if (accused.id == puppet_.Id()) {
        seats_[accuser.seat].blame += kForAccusingMe;
    } else if (Of(accuser) < kCertain) {
        // One who is under suspicion is believed less, and a witness more than a hunch.
        const float weight = sure ? kForBeingSeen : kForBeingAccused;
        seats_[accused.seat].blame += Of(accuser) < kForBeingAccused ? weight : weight / 2;
    }
}

void Suspicions::FoundBody(const Body& body) {
    for (Impression& impression : seats_) {
        // A seat not seen yet has a time far in the past, so its unset place does no harm.
        const bool near = glm::distance(impression.seenWhere, body.position) < kSceneRadius;
        if (near && world_.now - impression.seenAt < kJustNow) impression.blame += kForLeavingTheScene;
    }
}

void Suspicions::MeetingBegins() {
    for (const Player& player : world_.players) {
        Impression& missing = seats_[player.seat];
        // Everyone's company is cleared, present or not, so that it is blamed for one meeting
        // only. If a missing player was last seen 30 seconds ago beside seat 3, seat 3 gains 2.5.
        const auto company = std::exchange(missing.lastCompany, std::nullopt);
        const bool lately = world_.now - missing.seenAt < kCompanyRemembered;
        if (company && lately && !player.Free()) seats_[*company].blame += kForLastCompany;
    }
}

void Suspicions::MeetingEnds() {
    for (Impression& impression : seats_) {
        // A score of 5 drops to 2, while 10 or more stays, however it was reached.
        if (impression.blame < kCertain) impression.blame *= kFading;
        // Otherwise a player who was in a vent when the meeting came would seem to climb out of it
        // when play resumes.
        impression.inVent = false;
    }
}

const Player* Suspicions::Prime() const {
    const Player& self = puppet_.Self();
    const Player* prime = nullptr;
    for (const Player& other : world_.players) {
        const bool ally = other.id == self.id || (self.Is(ActorType::Killer) && other.Is(ActorType::Killer));
        // Blame has to be above zero, so with nobody blamed the result is null. On a tie the
        // earlier player stays.
        if (!ally && other.Free() && Of(other) > (prime ? Of(*prime) : 0)) prime = &other;
    }
    return prime;
}

} // namespace server
