#pragma once

#include "core/Prelude.h"

class Actor;

/// The end of a meeting. No message announces an ejection: every client tallies the relayed votes by the same rule and
/// reaches the same outcome, which the popup `KickPlayer` then shows.
struct Ejection {
    Ref<Actor> ejected;   ///< Empty when nobody goes.
    int ducksAtLarge = 0; ///< Once the ejected player is gone.
};

/// Tallies the votes of the match's actors and kills the loser on this client. When a duck goes, each vote that a
/// non-duck gave it goes into `GameController::voteOustGhostActor`, keyed by `nextKey`, which counts on.
Ejection Eject(int& nextKey);
