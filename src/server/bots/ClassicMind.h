#pragma once

#include <set>
#include <vector>

#include "server/bots/Mind.h"
#include "server/bots/Suspicions.h"

namespace server {

/// The stations of a player's tasks, drawn from the arena's, the first one last.
std::vector<Arena::Station> DrawChores(const Arena& arena, engine::RandomGenerator& random);

/// A goose, a duck or a neutral. Each thought goes to the most pressing concern; a concern returns true when it has
/// taken the thought.
class ClassicMind final : public Mind {
public:
    ClassicMind(Puppet& puppet, engine::RandomGenerator& random);
    void Think() override;

private:
    void Play();
    bool SeeToBody();
    bool RaiseAlarm();
    bool Repair();
    void WorkSwitchboard(Vec2 station);
    void HoldPlate(const std::vector<Arena::Station>& plates);
    void DoChores();
    bool AtStation() const;

    // ClassicMindHunt.cpp
    bool Hunt();
    const Player* ChooseQuarry() const;
    bool IsPrey(const Player& other) const;
    bool Unwatched(const Player& quarry) const;
    void Strike(const Player& quarry);
    bool Eats() const;
    void WreakHavoc();

    // ClassicMindMeeting.cpp
    void SitDown();
    void Confer();
    void Speak();
    void Vote();
    void StandUp();
    const Player* Scapegoat();

    Suspicions suspicions_{puppet_};

    std::vector<Arena::Station> chores_; ///< The next one last.
    int strollsOwed_;
    double restUntil_;
    double startedAt_;
    int tasksDone_ = 0;
    bool midTask_ = false;
    double nextTaskAt_ = 0;

    PlayerId bodyFound_ = kNobody;
    double reactAt_ = 0;
    double emergencySince_ = -1;
    double respondAt_ = kNever;

    double hungryAt_;
    double sabotageAt_;
    std::set<PlayerId> marked_; ///< By a Dove.

    bool seated_ = false;
    float proofWanted_; ///< The blame at which it votes for somebody.
    PlayerId ownSuspect_ = kNobody;
    double speakAt_ = kNever;
    double voteAt_ = kNever;
};

} // namespace server
