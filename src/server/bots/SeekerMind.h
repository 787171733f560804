#pragma once

#include <vector>

#include "server/bots/Mind.h"

namespace server {

/// Goes from room to room. What moves gives itself away; a still disguise is seen through by chance, the sooner the
/// more out of place it is.
class SeekerMind final : public Mind {
public:
    using Mind::Mind;
    void Think() override;

private:
    bool Notices(const Player& hider);
    bool Chase();
    void Patrol();
    void SearchInVain();
    bool LastMinute() const;

    PlayerId quarry_ = kNobody;
    double giveUpAt_ = 0;
    std::vector<Vec2> round_; ///< The places not yet searched; the one it is going to is last.
    int lives_ = 10;
};

} // namespace server
