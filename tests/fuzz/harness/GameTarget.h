#pragma once

#include "fuzz/harness/Choices.h"
#include "fuzz/harness/FixtureTarget.h"
#include "support/MatchTest.h"

/// A target inside the whole running game. Starting that costs seconds, so one game takes many inputs, and a fault
/// may need more than the last of them.
class GameTarget : public FixtureTarget<MatchTest> {
protected:
    /// Starts a new game in a new data folder, and goes as far as the lobby.
    void Relaunch();
    /// The same, and on into a match. Each is of another kind than the last.
    void RelaunchIntoAMatch();

    /// Presses one of the controls that a player could press now.
    void PressSomething(Choices& choices);
    void Step(int frames);
    static std::vector<int64_t> AccountsInSight();

private:
    std::optional<TempFolder> data_;
    size_t matches_ = 0;
};
