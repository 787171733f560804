#pragma once

#include "server/bots/Mind.h"

namespace server {

/// A bot that is out of a Rariredo round and still plays for its side: a caught hider now and then gets in a seeker's
/// way, and a seeker without lives scans for hiders.
class GhostMind final : public Mind {
public:
    using Mind::Mind;
    void Think() override;

private:
    bool InPlace();
    void Use(ActorSkill skill);

    double nextTrickAt_ = In(10, 50);
    double skillEndsAt_ = 0;
    int tricksLeft_ = 2;
};

} // namespace server
