/*
 * Simulates a beginner among bots and turns many such matches into balance figures. `Newcomer`
 * chooses simple actions by role each tick and carries them out through a `Puppet`, which walks
 * and sends packets as a player would. `PlayNewcomerMatch` runs one match and notes its events by
 * comparing the state before and after each tick. `MeasureNewcomers` repeats that over a range of
 * seeds, alternating the newcomer's side, and reduces the results to medians, averages and win
 * shares.
 */
#include "server/bots/NewcomerMatches.h"

#include <algorithm>
#include <array>

#include "server/bots/ClassicMind.h"
#include "server/match/Rules.h"

namespace server {
namespace {

constexpr PlayerId kNewcomer = kFirstAccountId;
constexpr double kLongestMatch = 30 * 60;
/// A newcomer's time in a task's panel.
constexpr double kTaskTime = 6;
constexpr float kStrikeRange = 1.6f;
// Serves twice: how near a matching prop must be for a disguise to blend in, and how near the
// newcomer must come to notice that it does not.
constexpr float kOutOfPlace = 3;
constexpr float kHideAway = 15;

/// The newcomer's hands: it decides every tick, by what its own client would show it.
class Newcomer {
public:
    Newcomer(Match& match, Navigator& navigator, int seed)
        : puppet_(match, kNewcomer, navigator), world_(match.State()), random_(seed) {}

    void Tick() {
        // `exchange` stores the new phase and returns the old one, so the halt happens once per
        // change and no walk carries over from one phase into the next.
        if (std::exchange(phase_, world_.phase) != world_.phase) puppet_.Halt();
        // Always skips, and only while its vote is still unset, so the packet is not repeated once
        // the vote counts.
        if (world_.phase == Phase::Meeting && Meetings::VotingOpen(world_) && Self().Living() &&
            Self().vote == kNoVote) {
            puppet_.Send(Packet(BrocastType::SyncVote).Write(kSkipVoteRequest));
        }
        if (world_.phase != Phase::Playing || world_.PhaseTime() < MatchRules::kRevealTime) return;
        // Unlike the other roles, this one is not asked to be alive.
        if (Self().Is(ActorType::Astronaut)) WalkTasks();
        if (Self().Is(ActorType::Killer) && Self().alive) Hunt();
        if (Self().Is(ActorType::Disguiser) && Self().alive) Hide();
        if (Self().Is(ActorType::Searcher) && Self().alive) Seek();
        // Comes last, so that the walk chosen above already moves in this tick.
        puppet_.Step(Bots::kTick);
    }

private:
    const Player& Self() const { return puppet_.Self(); }

    /// The dead go on with theirs, as a ghost does.
    void WalkTasks() {
        // The flag flips on the first call, so the tasks are drawn once; an empty list later means
        // that all are done.
        if (!std::exchange(dealt_, true)) chores_ = DrawChores(world_.arena, random_);
        if (chores_.empty()) return;
        const Arena::Station station = chores_.back();
        // Called each tick with the same station until the newcomer has arrived and spent its time
        // at the panel.
        if (!puppet_.Visit(station.position, kTaskTime)) return;
        chores_.pop_back();
        // A task may have several stations in a row, and is reported after the last of them. With
        // B, A, A in the list, the first A sends nothing because another A follows; after the
        // second, B is next, so A is reported. This needs the stations of one task to be
        // neighbours in the list.
        if (chores_.empty() || chores_.back().type != station.type)
            puppet_.Send(Packet(BrocastType::SyncFinishTask).Write(station.type));
    }

    /// As far as its own screen shows.
    bool Alone(const Player& quarry) const {
        // A witness counts only if the newcomer sees it too, so it can be wrong about being
        // unobserved, as a person can.
        return std::ranges::none_of(world_.players, [&](const Player& other) {
            return other.id != quarry.id && puppet_.Sees(other) &&
                   glm::distance(other.position, quarry.position) < Puppet::kSight;
        });
    }

    void Hunt() {
        const Player* nearest = nullptr;
        const Player* nearestAlone = nullptr;
        for (const Player& other : world_.players) {
            if (other.Is(ActorType::Killer) || !puppet_.Sees(other)) continue;
            const auto nearer = [&](const Player* than) {
                // A null pointer counts as farther than anyone, so the first candidate is always
                // taken.
                return !than || puppet_.DistanceTo(other.position) < puppet_.DistanceTo(than->position);
            };
            if (nearer(nearest)) nearest = &other;
            if (Alone(other) && nearer(nearestAlone)) nearestAlone = &other;
        }
        // A lone player is preferred even when another is closer. With nobody alone it follows the
        // nearest, but does not strike.
        const Player* quarry = nearestAlone ? nearestAlone : nearest;
        if (!quarry) return Wander();
        if (puppet_.DistanceTo(quarry->position) > kStrikeRange) {
            puppet_.Visit(quarry->Feet(), 0);
        } else if (nearestAlone && world_.now >= Self().killReadyAt) {
            puppet_.Send(Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(quarry->id));
        }
    }

    void Wander() {
        // The chosen sight is kept between ticks until the visit is complete; choosing anew each
        // tick would leave it turning on the spot.
        if (!sight_) sight_ = random_.Pick(world_.arena.sights);
        if (puppet_.Visit(*sight_, 1)) sight_.reset();
    }

    void Hide() {
        if (hidden_ || world_.arena.props.empty()) return;
        if (!prop_) {
            std::vector<Arena::Prop> props = world_.arena.props;
            random_.Shuffle(props);
            // The list is a shuffled copy, so the first prop that is far enough is a random one.
            // If none is, the first of the shuffled list serves.
            const auto far =
                std::ranges::find_if(props, [&](auto& prop) { return puppet_.DistanceTo(prop.position) > kHideAway; });
            prop_ = far == props.end() ? props[0] : *far;
        }
        if (!puppet_.Visit(prop_->position, 0)) return;
        puppet_.Send(Packet(BrocastType::SyncWuKong).Write(prop_->disguise));
        // Puts it exactly on the prop's position, since a walk may end beside it. From then on
        // `hidden_` keeps it still.
        puppet_.Place(prop_->position);
        hidden_ = true;
    }

    bool StandsOut(const Player& hider) const {
        // Without a disguise, or while moving, a hider is noticed at any distance at which it is
        // seen.
        if (!hider.disguise || (hider.motionBits & StatusBit::kMoving)) return true;
        const auto blends = [&](const Arena::Prop& prop) {
            return prop.disguise == hider.disguise && glm::distance(prop.position, hider.position) < kOutOfPlace;
        };
        // A still hider is given away only from close by. One that stands 2 units from a prop of
        // its own kind blends in; at 4 units it stands out, once the newcomer is within 3.
        return puppet_.DistanceTo(hider.position) < kOutOfPlace && std::ranges::none_of(world_.arena.props, blends);
    }

    void Seek() {
        if (world_.PhaseTime() < Referee::kSeekingBegins) return;
        // The catch button lights up beside a hider, however well it hides.
        for (const Player& other : world_.players) {
            if (!other.Is(ActorType::Disguiser) || !other.Living()) continue;
            // Being seen is not required here, so walking past a well hidden player is enough to
            // catch it.
            if (puppet_.DistanceTo(other.position) > MatchRules::kCatchRange) continue;
            puppet_.Send(Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(other.id));
        }
        const auto seen = std::ranges::find_if(world_.players, [&](const Player& other) {
            return other.Is(ActorType::Disguiser) && puppet_.Sees(other) && StandsOut(other);
        });
        if (seen != world_.players.end()) {
            if (puppet_.DistanceTo(seen->position) > MatchRules::kCatchRange) {
                puppet_.Visit(seen->Feet(), 0);
            } else {
                puppet_.Send(Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(seen->id));
            }
            // A chase takes the whole tick, so wandering does not redirect the walk.
            return;
        }
        Wander();
    }

    Puppet puppet_;
    const MatchState& world_;
    engine::RandomGenerator random_;
    Phase phase_ = Phase::Waiting;
    bool dealt_ = false;
    std::vector<Arena::Station> chores_; ///< The next one last.
    bool hidden_ = false;
    std::optional<Arena::Prop> prop_;
    std::optional<Vec2> sight_;
};

GameResult WinOf(ActorType side) {
    switch (side) {
        case ActorType::Astronaut: return GameResult::CrewWon;
        case ActorType::Killer: return GameResult::DucksWon;
        case ActorType::Disguiser: return GameResult::HidersWon;
        default: return GameResult::SeekersWon;
    }
}

// Takes a copy because `nth_element` reorders it. With an even count it gives the upper of the two
// middle values: 1, 2, 3, 4 gives 3. No values give 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

} // namespace

NewcomerMatch PlayNewcomerMatch(BotKit& kit, GameMode mode, E_MapType map, ActorType side, int seed) {
    Navigator& navigator = kit.Map(map);
    // Only one role is dealt by hand, the newcomer's, and the newcomer joins before the bots to
    // receive it.
    Match match({.mode = mode, .seed = seed, .deal = {Role{side}}}, navigator.GetArena());
    Bots bots(match, kit, ~seed);
    const MatchState& state = match.State();
    match.Join({.id = kNewcomer, .name = "Newcomer"});
    // Starts at 1 because the newcomer already holds a seat.
    for (int i = 1; i < MatchRules::kSeats; ++i) bots.Add();
    match.GetReady();
    Newcomer newcomer(match, navigator, seed);

    NewcomerMatch figures{.side = side};
    // `kNever` marks that play has not begun. The first tick in play replaces it with the moment
    // the phase started, and later rounds leave it alone.
    double start = kNever;
    std::vector<Body> bodies;
    std::array<bool, MatchRules::kSeats> alive{};
    while (state.phase != Phase::Over && state.now < kLongestMatch) {
        // Kept from before the clock moves, so that the checks below can recognise the tick in
        // which a phase changes.
        const Phase before = state.phase;
        match.AdvanceTo(state.now + Bots::kTick);
        bots.Tick();
        newcomer.Tick();
        match.TakeEvents();
        if (state.phase == Phase::Playing && start == kNever) start = state.phaseSince;

        // Whoever was alive in the last tick of the meeting and is dead at the verdict was voted
        // out. `alive` is refreshed on each meeting tick, so deaths from earlier play are not
        // counted.
        if (state.phase == Phase::Verdict && before == Phase::Meeting) {
            for (const Player& player : state.players) {
                if (player.alive || !alive[player.seat]) continue;
                (player.Is(ActorType::Killer) ? figures.ducksEjected : figures.othersEjected)++;
                figures.newcomerEjected |= player.id == kNewcomer;
            }
        }
        if (state.phase == Phase::Meeting) {
            for (const Player& player : state.players) alive[player.seat] = player.alive;
        }
        if (state.phase == Phase::Meeting && before == Phase::Playing) {
            if (!figures.firstMeeting) figures.firstMeeting = state.now - start;
            // `bodies` is still the list of the tick before. A body on it that is gone as the
            // meeting opens is taken as the one found, and the time it lay is noted.
            for (const Body& body : bodies) {
                if (!state.BodyOf(body.victim)) figures.bodiesLay.push_back(state.now - body.since);
            }
        }
        if (!figures.firstKill && !state.bodies.empty()) figures.firstKill = state.bodies[0].since - start;
        bodies = state.bodies;
    }
    figures.length = state.now - start;
    figures.meetings = state.meetingsHeld;
    // Meetings not explained by a found body were called by bell: 3 meetings and 2 found bodies
    // make 1 bell.
    figures.bells = figures.meetings - static_cast<int>(figures.bodiesLay.size());
    if (state.outcome) figures.reason = state.outcome->reason;
    // A match cut off by the time limit has no outcome and counts as not won.
    figures.won = state.outcome && state.outcome->result == WinOf(side);
    if (state.outcome && state.outcome->reason == GameEndReason::TasksDone) figures.taskWin = figures.length;
    return figures;
}

NewcomerFigures MeasureNewcomers(BotKit& kit, GameMode mode, E_MapType map, int matches) {
    const bool classic = mode == GameMode::Classic;
    const ActorType sides[] = {classic ? ActorType::Astronaut : ActorType::Disguiser,
                               classic ? ActorType::Killer : ActorType::Searcher};
    std::vector<double> firstMeetings, firstMeetingsBySide[2], bodiesLay, taskWins;
    int wins[2] = {};
    int meetings = 0;
    int bells = 0;
    // Even seeds play the first side and odd seeds the second, so 200 matches a side use seeds 0
    // to 399.
    for (int seed = 0; seed < 2 * matches; ++seed) {
        const int side = seed % 2;
        const NewcomerMatch match = PlayNewcomerMatch(kit, mode, map, sides[side], seed);
        if (match.firstMeeting) {
            firstMeetings.push_back(*match.firstMeeting);
            firstMeetingsBySide[side].push_back(*match.firstMeeting);
        }
        if (match.taskWin) taskWins.push_back(*match.taskWin);
        bodiesLay.insert(bodiesLay.end(), match.bodiesLay.begin(), match.bodiesLay.end());
        wins[side] += match.won;
        meetings += match.meetings;
        bells += match.bells;
    }
    // A double, so that the averages below keep their fractions. They divide by the matches of
    // both sides, while each win share divides by one side's: 90 wins of 200 give 0.45.
    const double all = 2.0 * matches;
    // A figure without samples is 0, so an earliest task win of 0 has to be read together with
    // `taskWins`.
    return {.matches = matches,
            .firstMeetingMedian = Median(firstMeetings),
            .firstMeetingMedians = {Median(firstMeetingsBySide[0]), Median(firstMeetingsBySide[1])},
            .bodyLayMedian = Median(bodiesLay),
            .taskWinMedian = Median(taskWins),
            .taskWinEarliest = taskWins.empty() ? 0 : std::ranges::min(taskWins),
            .taskWins = static_cast<int>(taskWins.size()),
            .meetingsEach = meetings / all,
            .bellsEach = bells / all,
            .wins = {wins[0] / static_cast<double>(matches), wins[1] / static_cast<double>(matches)}};
}

} // namespace server
