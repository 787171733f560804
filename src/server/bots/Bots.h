#pragma once

#include <list>
#include <memory>

#include "server/bots/BotKit.h"
#include "server/bots/Mind.h"

namespace server {

/// The bots of one match.
class Bots {
public:
    /// As often as a client sends its position.
    static constexpr double kTick = 0.1;

    Bots(Match& match, BotKit& kit, int64_t seed) : match_(match), kit_(kit), random_(seed) {}

    int Count() const { return static_cast<int>(bots_.size()); }
    /// Seats a new bot. The others learn its name from `Introduce`.
    const Player& Add();
    /// Makes the newest bot leave, and returns its id.
    PlayerId Remove();
    /// Every bot sends its name and place, as a client does when somebody joins.
    void Introduce();
    /// Call it every `kTick`, after advancing the match.
    void Tick();

    // For staging a scene. `Match::Request` then makes a bot do anything that a player may.
    /// Idle bots stand still and send nothing, not even a vote.
    void SetIdle(bool idle);
    /// Throws `std::out_of_range` when `bot` is none of these.
    void Place(PlayerId bot, Vec2 position);

private:
    struct Bot {
        Puppet puppet;
        std::unique_ptr<Mind> mind;
        bool haunts = false; ///< Out of a Rariredo round.
    };

    void FollowPhase();
    std::unique_ptr<Mind> MindFor(Puppet& puppet);

    Match& match_;
    BotKit& kit_;
    engine::RandomGenerator random_;
    std::list<Bot> bots_;
    Phase phase_ = Phase::Waiting;
    int64_t ticks_ = 0;
    bool idle_ = false;
};

} // namespace server
