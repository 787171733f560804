#pragma once

#include <array>
#include <optional>

#include "server/bots/Puppet.h"

namespace server {

/// What one bot has seen and heard, and whom it blames for it.
class Suspicions {
public:
    /// The weight of having seen it done.
    static constexpr float kCertain = 10;

    explicit Suspicions(const Puppet& puppet) : puppet_(puppet), world_(puppet.World()) {}

    /// How far a bot at work sees: its task's panel hides the rest of the room.
    static constexpr float kBusySight = 2.5f;

    /// While busy it sees only what is close by.
    void SetBusy(bool busy) { busy_ = busy; }
    /// Looks around during play.
    void Watch();
    /// Takes in the new deeds that it could see or hear.
    void Attend();
    /// Blames those who were near the body just now.
    void FoundBody(const Body& body);
    /// Blames the last company of those who are missing from the table.
    void MeetingBegins();
    /// Hearsay fades; what it saw done does not.
    void MeetingEnds();

    float Of(const Player& player) const { return seats_[player.seat].blame; }
    /// The living player that it blames most, if any. A duck leaves the ducks out.
    const Player* Prime() const;

private:
    struct Impression {
        float blame = 0;
        double seenAt = -kNever;
        Vec2 seenWhere;
        bool inVent = false;
        std::optional<int> lastCompany; ///< A seat.
    };

    bool Notices(Vec2 position) const;
    void Hear(const Player& accuser, const Player& accused, bool sure);

    const Puppet& puppet_;
    const MatchState& world_;
    std::array<Impression, MatchRules::kSeats> seats_;
    size_t deedsAttended_ = 0;
    bool busy_ = false;
};

} // namespace server
