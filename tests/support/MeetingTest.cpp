/*
 * Plays the steps of a meeting, with the local player voting through the screen and the bots by
 * requests to the server. The usual order is a call, the wait for the vote, the votes, then the
 * verdict or the return to play.
 */
#include "support/MeetingTest.h"

#include "app/global/XGlobal.h"
#include "engine/widgets/Button.h"
#include "match/meeting/Discuss.h"
#include "protocol/VoteTally.h"
#include "server/match/Room.h"

// A button that is not shown counts as one that cannot be clicked.
bool MeetingTest::CanClick(std::string_view name) {
    const auto button = Driver::FindShown(name);
    return button && button->Get<Button>()->IsInteractable();
}

Discuss& MeetingTest::Meeting() {
    return *engine::Scenes::FindOfType<Discuss>(engine::Search::IncludeInactive);
}

// Rows follow the order of `allActors`, not the seats: a bot at index 4 has "Rows/Row4", whatever
// its seat.
std::string MeetingTest::RowOf(int seat) {
    const auto& actors = Game().allActors;
    return fmt::format("Rows/Row{}", std::ranges::find(actors, Bot(seat)) - actors.begin());
}

void MeetingTest::BotCallsMeeting(int seat) {
    WaitUntil("the button", [&] { return ServerState().now >= ServerState().buttonReadyAt; });
    BotSends(seat, Packet(BrocastType::SyncEmergency));
    driver.Wait("Discuss_new", 5);
}

void MeetingTest::WaitForVote() {
    WaitUntil("the vote", [] { return Meeting().curState == DiscussState::Vote; });
}

void MeetingTest::Vote(int choice) {
    driver.Click(choice == kSkip ? "BtnSkip" : RowOf(choice) + "/Card");
    driver.Run(0.3);
    driver.Click("BtnVoteConfirm");
    // Waits until the vote shows on the local actor, not just for the click.
    WaitUntil("the vote's echo", [] { return Me()->voteId != kNoVote; }, 1);
}

void MeetingTest::BotVotes(int seat, int choice) {
    // A vote names an account, so the seat is translated, and a skip has its own id.
    const int64_t id = choice == kSkip ? kSkipVoteRequest : Bot(choice)->AccountId();
    ServerRoom().GetMatch().Request(Bot(seat)->AccountId(), Packet(BrocastType::SyncVote).Write(id));
    driver.Run(0.1);
}

void MeetingTest::BotsVote(std::initializer_list<int> seats, int choice) {
    for (const int seat : seats) BotVotes(seat, choice);
}

void MeetingTest::OtherBotsSkip() {
    for (int seat = 1; seat < MatchRules::kSeats; ++seat) BotVotes(seat, kSkip);
}

std::string MeetingTest::WaitForVerdict() {
    driver.Wait("KickPlayer/DucksLeft", 75);
    std::string text = Driver::TextOf("KickPlayer");
    // Line breaks go without a space in their place: "A\nB" becomes "AB".
    std::erase(text, '\n');
    return text;
}

void MeetingTest::WaitForAdjournment() {
    WaitUntil("the end of the meeting", [] { return !XGlobal::Instance->isVoting && !IsShown("KickPlayer"); }, 90);
}

void MeetingTest::AllVote(int choice) {
    WaitForVote();
    // A dead player casts no vote, so the screen is left alone.
    if (!Me()->isDead) Vote(choice);
    for (int seat = 1; seat < MatchRules::kSeats; ++seat) BotVotes(seat, choice);
    WaitForAdjournment();
}
