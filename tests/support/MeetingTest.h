#pragma once

#include <initializer_list>

#include "support/MatchTest.h"

class Discuss;

/// A match, with the steps of a meeting. In a choice, seat 0 is the local player's.
class MeetingTest : public MatchTest {
protected:
    static constexpr int kSkip = -1;

    static bool CanClick(std::string_view name);
    static Discuss& Meeting();
    /// The path of a seat's row on the meeting screen.
    static std::string RowOf(int seat);

    /// A bot presses the emergency button, which each may do once. Returns when the meeting screen is open.
    void BotCallsMeeting(int seat);
    void WaitForVote();
    void Vote(int choice);
    void BotsVote(std::initializer_list<int> seats, int choice);
    /// Every living bot that has not voted yet skips.
    void OtherBotsSkip();
    /// Answers the ejection's whole text, once it has been typed.
    std::string WaitForVerdict();
    void WaitForAdjournment();
    /// From the vote to the return to play. The local player, if it lives, and all living bots make the same choice.
    void AllVote(int choice);

private:
    void BotVotes(int seat, int choice);
};
