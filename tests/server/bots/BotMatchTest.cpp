/*
 * Plays whole matches of bots in memory, without sockets, and checks balance, movement, robustness
 * against bad input, skills and repairs. `BotMatch` ties a match to its bots and steps both by one
 * bot tick on a simulated clock, so half an hour of play takes no real waiting. The tests drive it
 * until the match is over or a time limit passes, and read the live state between steps. Seeds are
 * fixed numbers, so a failing match can be played again from the seed in its message.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "server/bots/Bots.h"
#include "server/bots/NewcomerMatches.h"
#include "server/match/Rules.h"

namespace server {
namespace {

// In seconds of the match's own clock. It ends the stepping of a match that would never finish by
// itself.
constexpr double kLongestMatch = 30 * 60;

/// A room of bots, and at most one person, stepped without sockets.
struct BotMatch {
    // `size` counts the bots only, so a caller that adds a person passes one less to fill the
    // seats. The person joins before the bots. The bots get `~seed`, a different number from the
    // match's that still follows from it, so one seed fixes the whole game.
    BotMatch(BotKit& kit, GameMode mode, E_MapType map, int seed, int size = MatchRules::kSeats,
             PlayerId person = kNobody, std::vector<Role> deal = {})
        : match({.mode = mode, .seed = seed, .deal = std::move(deal)}, kit.Map(map).GetArena()),
          bots(match, kit, ~seed) {
        if (person != kNobody) match.Join({.id = person});
        for (int i = 0; i < size; ++i) bots.Add();
        match.GetReady();
    }

    // The clock moves first, so the bots decide on the new state. False means either that the
    // match is over or that the time limit was reached, which is why callers check the phase
    // afterwards.
    bool Step() {
        match.AdvanceTo(state.now + Bots::kTick);
        bots.Tick();
        return state.phase != Phase::Over && state.now < kLongestMatch;
    }

    Match match;
    Bots bots;
    // A live view, not a copy: it shows each change as soon as the match makes it. It has to stay
    // below `match`, because members are initialised in the order they are declared.
    const MatchState& state = match.State();
};

class BotMatches : public testing::TestWithParam<std::tuple<GameMode, E_MapType>> {
protected:
    const GameMode mode = std::get<0>(GetParam());
    const E_MapType map = std::get<1>(GetParam());
    BotKit kit{engine::AssetRoot() / "config"};
};

TEST_P(BotMatches, AllEndAndEachSideWinsItsShare) {
    constexpr int kMatches = 250;
    std::map<GameResult, int> wins;
    std::map<GameEndReason, int> reasons;
    double seconds = 0;
    int meetings = 0;
    for (int seed = 0; seed < kMatches; ++seed) {
        // Every fifth seed plays a smaller room: seed 0 has the fewest players allowed, seed 5 one
        // more, seed 20 four more, and seed 25 the fewest again. That makes 50 of the 250 matches,
        // ten of each size.
        BotMatch game(kit, mode, map, seed,
                      seed % 5 == 0 ? MatchRules::kMinPlayers + seed / 5 % 5 : MatchRules::kSeats);
        while (game.Step()) game.match.TakeEvents();
        ASSERT_EQ(game.state.phase, Phase::Over) << "seed " << seed;
        ++wins[game.state.outcome->result];
        ++reasons[game.state.outcome->reason];
        seconds += game.state.now;
        meetings += game.state.meetingsHeld;
    }

    std::string summary = fmt::format("{:.0f} s, {:.1f} meetings;", seconds / kMatches, 1.0 * meetings / kMatches);
    for (const auto& [reason, count] : reasons)
        summary += fmt::format(" reason {}: {}", static_cast<int>(reason), count);
    // Attaches the figures to each failure below, so a missed share can be judged without another
    // run.
    SCOPED_TRACE(summary);
    if (mode == GameMode::Classic) {
        // The divisions are whole: crew and ducks each need more than 50 wins of 250, the neutral
        // side more than 2, so at least 3. The meetings must average more than one a match.
        EXPECT_GT(wins[GameResult::CrewWon], kMatches / 5);
        EXPECT_GT(wins[GameResult::DucksWon], kMatches / 5);
        EXPECT_GT(wins[GameResult::NeutralWon], kMatches / 100);
        EXPECT_GT(meetings, kMatches);
    } else {
        EXPECT_GT(wins[GameResult::HidersWon], kMatches / 5);
        EXPECT_GT(wins[GameResult::SeekersWon], kMatches / 5);
    }
}

TEST_P(BotMatches, BotsWalkTheFloorAtThePlayersSpeedAndHoldBackAtFirst) {
    const Arena& arena = kit.Map(map).GetArena();
    for (int seed = 0; seed < 2; ++seed) {
        BotMatch game(kit, mode, map, seed);
        while (game.state.phase != Phase::Playing) game.Step();
        const double start = game.state.now;
        // `before` holds the players as they were one tick earlier. It is copied in the loop's
        // last clause, so the `continue` for other phases still refreshes it and the next
        // comparison never spans more than one step.
        for (auto before = game.state.players; game.Step(); before = game.state.players) {
            if (game.state.phase != Phase::Playing) continue;
            for (const Player& bot : game.state.players) {
                // Nobody may die in the first 20 seconds of play.
                ASSERT_TRUE(bot.alive || game.state.now > start + 20);
                const bool walks = bot.motionBits & StatusBit::kMoving;
                const bool struck = bot.killReadyAt != before[bot.seat].killReadyAt;
                // The checks below are for plain walking. A tick in which the bot's kill timer
                // changed, or in which it died or came back, is left out, since its position need
                // not come from a walk then.
                if (!walks || struck || bot.alive != before[bot.seat].alive) continue;

                const Vec2 feet = bot.Feet();
                const auto underfoot = [&](const engine::Rect& area) { return area.Contains(feet); };
                ASSERT_TRUE(std::ranges::any_of(arena.floors, underfoot)) << feet.x << ", " << feet.y;
                ASSERT_TRUE(std::ranges::none_of(arena.walls, underfoot)) << feet.x << ", " << feet.y;
                ASSERT_TRUE(std::ranges::none_of(arena.obstacles, underfoot)) << feet.x << ", " << feet.y;
                // The farthest a walk can carry it in one tick, with 0.01 to spare for rounding.
                ASSERT_LE(glm::distance(feet, before[bot.seat].Feet()), MatchRules::kMoveSpeed * Bots::kTick + 0.01);
            }
        }
    }
}

TEST_P(BotMatches, APersonWhoSendsNoiseCannotBreakTheMatch) {
    engine::RandomGenerator random(7);
    for (int seed = 0; seed < 10; ++seed) {
        BotMatch game(kit, mode, map, seed, MatchRules::kSeats - 1, kFirstAccountId);
        while (game.Step()) {
            const Player& other = random.Pick(game.state.players);
            // The ranges reach past the valid values on purpose, and each field below is written
            // or left out by its own draw, so packets also arrive too short or with fields of
            // another meaning.
            const int numbers[] = {random.Range(-1, 6), random.Range(100, 107), random.Range(1000, 1004), 10002};
            Packet noise(random.Range(0, 44));
            if (random.Chance(0.5f)) noise.Write(random.Pick(numbers));
            if (random.Chance(0.5f)) noise.Write(other.id);
            if (random.Chance(0.2f)) noise.Write(static_cast<int16_t>(random.Range(-1, 300)));
            // Besides plausible places there are coordinates close to the largest float and one
            // that is not a number, which compares false with everything and so slips through
            // careless range checks.
            const Vec2 places[] = {other.position, {3e38f, -3e38f}, {NAN, 0}, {random.Range(-50.0f, 50.0f), 0}};
            game.match.Move(kFirstAccountId, random.Pick(places), random.Next());
            game.match.Request(kFirstAccountId, noise);
            game.match.TakeEvents();
        }
        // Going without a crash is not enough: a match that the noise had stalled would stop at
        // the time limit in another phase.
        EXPECT_EQ(game.state.phase, Phase::Over) << "seed " << seed;
    }
}

/// A person who plays by the simplest policy is left time to play, hears of a death only once somebody has walked by
/// the body, sees no task win in the first minutes, and has a fair chance on either side.
TEST_P(BotMatches, GiveANewcomerAMatch) {
    // 200 matches for each side, 400 in all.
    const NewcomerFigures figures = MeasureNewcomers(kit, mode, map, 200);
    SCOPED_TRACE(
        fmt::format("first meeting {:.1f} s, body found after {:.1f} s, earliest task win {:.0f} s, {:.2f} "
                    "bells a match, wins {:.3f} and {:.3f}",
                    figures.firstMeetingMedian, figures.bodyLayMedian, figures.taskWinEarliest, figures.bellsEach,
                    figures.wins[0], figures.wins[1]));
    if (mode == GameMode::Classic) {
        EXPECT_GE(figures.firstMeetingMedian, 60);
        EXPECT_GT(figures.bodyLayMedian, 10);
        EXPECT_GT(figures.taskWins, 0);
        EXPECT_GE(figures.taskWinEarliest, 180);
        EXPECT_LT(figures.bellsEach, 0.5);
    }
    for (const double wins : figures.wins) {
        // With 200 matches a side, this asks for 70 to 130 wins.
        EXPECT_GE(wins, 0.35);
        EXPECT_LE(wins, 0.65);
    }
}

// Two modes by two maps, so each test above runs four times.
INSTANTIATE_TEST_SUITE_P(, BotMatches,
                         testing::Combine(testing::Values(GameMode::Classic, GameMode::Rariredo),
                                          testing::Values(E_MapType::Spaceship, E_MapType::Planet)));

/// One bot on a straight walk, and a person who plays skills on it: a seeker out of lives, and so one of the caught,
/// whose skills these are.
class SkillsOnBots : public testing::Test {
protected:
    // The skills under test belong to the caught, so the person, dealt the seeker's role, first
    // has to be out. It waits until seeking has begun and then names itself as the one to catch;
    // the expectation stops a wrong set-up from passing unnoticed.
    SkillsOnBots() {
        while (game.state.phase != Phase::Playing || game.state.PhaseTime() < Referee::kSeekingBegins) game.Step();
        game.match.Request(kFirstAccountId,
                           Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(kFirstAccountId));
        EXPECT_FALSE(game.state.Find(kFirstAccountId)->alive);
    }

    // The move comes first, so that the skill is asked for from `position`.
    void Use(ActorSkill skill, Vec2 position) {
        game.match.Move(kFirstAccountId, position, 0);
        game.match.Request(kFirstAccountId, Packet(BrocastType::SyncSkill).Write(static_cast<int16_t>(skill)));
    }

    /// The ticks that the bot takes from one spawn point to another while the person stands at the first.
    int TicksUnder(ActorSkill skill, ActorSkill next) {
        const Vec2 start = game.state.arena.Spawn(0);
        // The bot waits 5 units away while both skills are laid, and is put on the start only
        // afterwards, so they meet it at the beginning of the walk.
        puppet.Place(start + Vec2(0, 5));
        Use(skill, start);
        Use(next, start);
        puppet.Place(start);
        int ticks = 0;
        // The loop steps by half a bot tick, so the result counts half ticks. `Bots::Tick` is not
        // called here, which leaves the puppet as the only one steering this bot.
        for (; !puppet.Visit(Puppet::GroundUnder(game.state.arena.Spawn(5)), 0); ++ticks) {
            game.match.AdvanceTo(game.state.now + Bots::kTick / 2);
            puppet.Step(Bots::kTick / 2);
        }
        // Lets the effects run out, so that the next measurement starts from a plain pace.
        game.match.AdvanceTo(game.state.now + MatchRules::kAgaric.seconds);
        return ticks;
    }

    BotKit kit{engine::AssetRoot() / "config"};
    BotMatch game{kit,
                  GameMode::Rariredo,
                  E_MapType::Spaceship,
                  1,
                  MatchRules::kSeats - 1,
                  kFirstAccountId,
                  ParseRoles("Searcher")};
    Puppet puppet{game.match, game.state.players.back().id, kit.Map(E_MapType::Spaceship)};
};

TEST_F(SkillsOnBots, CirclesAndPickupsChangeTheirPace) {
    using enum ActorSkill;
    const int plain = TicksUnder(None, None);
    EXPECT_LT(TicksUnder(None, Accelerate), plain);
    EXPECT_GT(TicksUnder(None, Decelerate), plain);
    // Half the pace doubles the time: a plain walk of 40 steps should take 78 to 82. The trap
    // instead adds a fixed hold of about 20 steps, whatever the length of the walk.
    EXPECT_NEAR(TicksUnder(Agaric, None), 2 * plain, 2);
    EXPECT_NEAR(TicksUnder(Trap, None), plain + 20, 2);
    EXPECT_TRUE(game.state.pickups.empty());
}

TEST_F(SkillsOnBots, AScannedHiderGivesItselfAwayAndTheCaughtPlayTricks) {
    const auto hider = std::ranges::find_if(
        game.state.players, [](const Player& one) { return one.isBot && one.Is(ActorType::Disguiser); });
    Use(ActorSkill::PowerExplore, hider->position);
    std::set<BrocastType> sentByBots;
    while (game.Step()) {
        for (const Event& event : game.match.TakeEvents()) {
            // The person's own events are left out, so what remains in the set was not sent under
            // its id. The first byte of a body is the event's code.
            if (event.envelope != kFirstAccountId) sentByBots.insert(static_cast<BrocastType>(event.body[0]));
        }
    }
    EXPECT_TRUE(sentByBots.contains(BrocastType::SyncDetectededPlayer));
    EXPECT_TRUE(sentByBots.contains(BrocastType::SyncSkill));
}

TEST(Navigator, ReachesEveryStationOfBothMaps) {
    for (const E_MapType map : {E_MapType::Spaceship, E_MapType::Planet}) {
        Navigator navigator(Arena::Load(map));
        const Arena& arena = navigator.GetArena();
        for (const auto& station : arena.stations) {
            // A route is stored with its destination first, so `front` is where the walk ends.
            // That may be a little off the station itself, by less than 0.6.
            const Vec2 end = navigator.Route(arena.Spawn(0), station.position).front();
            EXPECT_LT(glm::distance(end, station.position), 0.6f) << "station " << static_cast<int>(station.type);
        }
    }
}

TEST(Bots, RepairEveryEmergencyOfBothMaps) {
    BotKit kit(engine::AssetRoot() / "config");
    for (const E_MapType map : {E_MapType::Spaceship, E_MapType::Planet}) {
        for (const auto& station : kit.Map(map).GetArena().stations) {
            // Stations with a later step are passed over, so that an emergency is started from its
            // first step only.
            if (!IsEmergency(station.type) || station.step > 0) continue;
            SCOPED_TRACE(static_cast<int>(station.type));
            BotMatch game(kit, GameMode::Classic, map, 1);
            while (game.state.phase != Phase::Playing) game.Step();
            const auto duck = std::ranges::find_if(game.state.players, [](auto& p) { return p.Is(ActorType::Killer); });
            game.match.Request(duck->id, Packet(BrocastType::SyncSabotage).Write(station.type));
            ASSERT_TRUE(game.state.emergency);
            // Ends when the emergency is repaired or the match stops. The phase check below tells
            // the two apart, because a match lost to the emergency would no longer be in play.
            while (game.state.emergency && game.Step()) {
            }
            EXPECT_EQ(game.state.phase, Phase::Playing);
        }
    }
}

} // namespace
} // namespace server
