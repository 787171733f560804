#pragma once

#include <optional>
#include <vector>

#include "server/bots/Bots.h"

// Matches of bots and one person, a newcomer who plays by a fixed simple policy, stepped without sockets: what such a
// match feels like to that person, in figures. The tests check them, and the bench prints them.

namespace server {

/// One match as the newcomer lived it. Times are seconds from the start of play.
struct NewcomerMatch {
    ActorType side = ActorType::None; ///< The newcomer's.
    bool won = false;                 ///< The newcomer's side won.
    double length = 0;
    std::optional<double> firstKill;
    std::optional<double> firstMeeting;
    std::optional<double> taskWin;
    std::vector<double> bodiesLay; ///< How long each reported body lay before it was found.
    int meetings = 0;
    int bells = 0;        ///< Meetings called with the button.
    int ducksEjected = 0; ///< Or seekers caught.
    int othersEjected = 0;
    bool newcomerEjected = false;
    GameEndReason reason{};
};

/// A newcomer as a goose walks its tasks; as a duck it hunts the nearest lone goose; as a hider it stands still in
/// the disguise of the nearest prop; as a seeker it walks the map and catches what it sees move. In a meeting it
/// skips.
NewcomerMatch PlayNewcomerMatch(BotKit& kit, GameMode mode, E_MapType map, ActorType side, int seed);

struct NewcomerFigures {
    int matches = 0;                    ///< On each side.
    double firstMeetingMedian = 0;      ///< Of the matches that held one.
    double firstMeetingMedians[2] = {}; ///< With the newcomer on each side.
    double bodyLayMedian = 0;
    double taskWinMedian = 0;
    double taskWinEarliest = 0;
    int taskWins = 0;
    double meetingsEach = 0;
    double bellsEach = 0;
    /// Of the matches where the newcomer played for the geese (or hiders), and for the ducks (or seekers).
    double wins[2] = {};
};

/// `matches` seeded matches with the newcomer on each side.
NewcomerFigures MeasureNewcomers(BotKit& kit, GameMode mode, E_MapType map, int matches);

} // namespace server
