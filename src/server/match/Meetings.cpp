#include <algorithm>

#include "server/PlayerText.h"
#include "server/match/Rules.h"

namespace server::Meetings {
namespace {

/// The meeting screen is surely open by now; before that it would miss a vote result.
constexpr double kScreenOpen = MatchRules::kMeetingSplashTime + 1;
constexpr double kVotingCloses = kVotingOpens + MatchRules::kVoteTime;
constexpr double kVerdictTime = MatchRules::kVoteResultTime + MatchRules::kEjectionTime;

/// The two last fields of the answer to a report or to the button.
struct Answer {
    bool voteRunning = false;
    int32_t cooldown = 0;

    bool Granted() const { return !voteRunning && cooldown == 0; }
};

constexpr Answer kVoteRunning{.voteRunning = true};
constexpr Answer kNotNow{.cooldown = 1};

bool Convene(Call& call, Packet packet, Answer answer) {
    MatchState& match = call.match;
    packet.Write(answer.voteRunning).Write(answer.cooldown);
    if (!answer.Granted()) {
        match.Tell(call.sender.id, packet);
        return false;
    }
    // Nobody can repair anything from the table.
    if (match.emergency) Sabotage::End(match, call.sender.id);
    match.Enter(Phase::Meeting);
    ++match.meetingsHeld;
    match.meetingCaller = call.sender.id;
    for (Player& player : match.players) {
        player.vote = kNoVote;
        Movement::Place(match, player, match.arena.Spawn(player.seat));
        player.motionBits &= StatusBit::kFaceRight;
    }
    match.Announce(call.sender.id, packet);
    return true;
}

/// The swallowed ask for their own death as the meeting begins; this is for those who did not.
void DigestTheSwallowed(MatchState& match) {
    for (Player& player : match.players) {
        if (player.swallowedBy != kNobody) Kills::Slay(match, player, player, EnumType::KillType::ZavodarKill);
    }
}

bool EveryoneVoted(const MatchState& match) {
    int living = 0;
    int votes = 0;
    bool awaited = false;
    for (const Player& player : match.players) {
        living += player.Living();
        votes += player.vote != kNoVote;
        awaited |= player.Living() && player.vote == kNoVote && !player.Is(OccupationType::Zavodar);
    }
    // The clients stop when there are as many votes as living players, though some voters may have died since.
    return !awaited || votes >= living;
}

void CloseVoting(MatchState& match) {
    std::vector<Ballot> ballots;
    for (const Player& player : match.players) ballots.push_back({static_cast<int32_t>(player.id), player.vote});
    Player* ejected = match.Find(TallyVotes(ballots).value_or(kNobody));

    match.Announce(ejected ? ejected->id : kNobody, Packet(BrocastType::SyncVoteResult).Write(ejected != nullptr));
    match.Enter(Phase::Verdict);
    if (ejected && ejected->Living()) {
        Kills::MarkDead(match, *ejected);
        if (!match.outcome) match.outcome = Referee::JudgeEjection(match, *ejected);
    }
    if (!match.outcome) match.outcome = Referee::Judge(match);
}

void Adjourn(MatchState& match) {
    match.Announce(kNobody, Packet(BrocastType::SyncVoteEnd));
    for (Player& player : match.players) {
        // The kill buttons restarted when the meeting screen closed, which was before the ejection.
        player.killReadyAt = match.now - MatchRules::kEjectionTime + MatchRules::kKillCooldown;
        player.usedThisRound = false;
        // The Mute's button, spent until the vote ended, comes back on its cooldown.
        if (player.Is(OccupationType::Mute)) player.skillReadyAt = match.now + Kills::kSkillCooldown;
        player.sampleDue |= !player.alive;
    }
    match.Enter(match.outcome ? Phase::Over : Phase::Playing);
}

} // namespace

bool Report(Call& call) {
    auto& [match, random, reporter, fields] = call;
    const PlayerId victim = fields.ReadLong();
    if (!reporter.Free() || reporter.Is(OccupationType::Killer)) return false;

    const Body* body = match.BodyOf(victim);
    // A Dorado's killer reports from where it struck; anybody else stands beside the body.
    const float range = body && body->killer == reporter.id ? MatchRules::kKillRange : MatchRules::kReportRange;
    const bool found = body && Movement::InReach(match, reporter, body->position, range);
    const Answer answer = match.InMeeting() ? kVoteRunning : !found || match.ZavodarTime() ? kNotNow : Answer{};
    if (!Convene(call, Packet(BrocastType::SyncReportDeadBody).Write(victim), answer)) return false;
    std::erase_if(match.bodies, [&](const Body& other) { return other.victim == victim; });
    return true;
}

bool PressButton(Call& call) {
    auto& [match, random, caller, fields] = call;
    if (!caller.Free()) return false;

    const bool barred = caller.calledMeeting || match.emergency || match.ZavodarTime() ||
                        match.now < match.buttonReadyAt ||
                        !Movement::WithinUse(match, caller, match.arena.emergencyButton);
    const Answer answer = match.InMeeting() ? kVoteRunning : barred ? kNotNow : Answer{};
    if (!Convene(call, Packet(BrocastType::SyncEmergency), answer)) return false;
    caller.calledMeeting = true;
    match.buttonReadyAt = match.now + MatchRules::kEmergencyMeetingCooldown;
    return true;
}

bool Chat(Call& call) {
    const PlayerId claimed = call.fields.ReadLong();
    const std::string text = OneLine(call.fields.ReadString(), MatchRules::kChatLength);
    if (claimed != call.sender.id || text.empty()) return false;
    call.fields = Packet(BrocastType::SyncChat).Write(claimed).Write(text);
    // Only the dead hear the dead, and in the waiting room there is nothing to be accused of.
    if (!call.sender.alive || !call.match.InMeeting()) return true;

    // To name a player is to accuse them, as far as the bots understand.
    const bool sure = text.find("!!") != std::string::npos;
    for (const Player& player : call.match.players) {
        if (player.id == claimed || player.name.empty() || text.find(player.name) == std::string::npos) continue;
        call.match.deeds.push_back({Deed::Kind::Accusation, claimed, player.id, sure});
    }
    return true;
}

bool VotingOpen(const MatchState& match) {
    return match.phase == Phase::Meeting && match.PhaseTime() + kTimeSlack >= kVotingOpens;
}

bool Vote(Call& call) {
    auto& [match, random, voter, fields] = call;
    const PlayerId choice = fields.ReadLong();
    if (!VotingOpen(match) || !voter.Living() || voter.vote != kNoVote) return false;

    const bool skips = choice == kSkipVoteRequest;
    const Player* target = match.Find(choice);
    if (!skips && (!target || !target->Living() || voter.Is(OccupationType::Zavodar))) return false;
    voter.vote = skips ? kSkipVote : static_cast<int32_t>(choice);
    match.Announce(voter.id, Packet(BrocastType::SyncVote).Write(int64_t{voter.vote}));
    return true;
}

void Step(MatchState& match) {
    if (match.phase == Phase::Verdict) {
        if (match.PhaseTime() >= kVerdictTime) Adjourn(match);
        return;
    }
    if (match.PhaseTime() < kScreenOpen) return;
    DigestTheSwallowed(match);
    // A death, a departure or a last task may decide the match while the meeting sits.
    match.outcome = Referee::Judge(match);
    if (match.outcome || EveryoneVoted(match) || match.PhaseTime() >= kVotingCloses) CloseVoting(match);
}

} // namespace server::Meetings
