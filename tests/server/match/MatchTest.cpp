/*
 * Drives a whole `Match` from outside, as clients would: packets and position samples go in, time
 * is advanced by hand, and the events and the state that come out are compared. The first fixture
 * builds a small bare map, opens a match with chosen roles and gathers events in batches; the
 * second swaps in loaded maps to judge walking, walls, vents and doors. Each helper that sends or
 * waits replaces the last batch in `events`, so an expectation must follow the step it is about.
 * Map, allowance and skill tables are handed over when a match is opened, so a test changes them
 * before that. The dealer of roles is tested on its own, without a match.
 */
#include <algorithm>
#include <bit>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Checked.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "server/PlayerText.h"
#include "server/bots/Navigator.h"
#include "server/match/Dealer.h"
#include "server/match/Match.h"
#include "server/match/Rules.h"

namespace server {
namespace {

using enum BrocastType;
using enum OccupationType;
using EnumType::KillType;
using testing::ElementsAre;
using testing::IsEmpty;

// The ids are consecutive because helpers and tests walk the players with `++id` from A to F.
constexpr PlayerId A = 1001, B = 1002, C = 1003, D = 1004, E = 1005, F = 1006;
// Serves both as a place out of reach of the common spot and as the site of the reactor's second
// plate.
constexpr Vec2 kFarAway{50, 0};
// Four of each kind make 0 to 3 the valid indices, so 4 is the first one that must be refused.
constexpr Outfit kWardrobe{.hat = 4, .skin = 4, .pet = 4};

// The type goes before the victim. A kill that is granted is passed on in the same form, so the
// result serves as request and as expected event alike.
Packet KillOf(PlayerId victim, KillType type = KillType::Normal) {
    return Packet(SyncKill).Write(type).Write(victim);
}

// The field keeps the type it is passed with, which is why callers cast to `int16_t` or `uint8_t`
// where the message has a narrower field.
template <class Field>
Packet With(BrocastType code, Field field) {
    return Packet(code).Write(field);
}

/// Six players A to F, who all stand on one spot of a bare map.
class MatchTest : public testing::Test {
protected:
    MatchTest() {
        arena.map = E_MapType::Planet;
        // The spawn points all keep the same default value, which puts the players within reach of
        // each other, of the button and of the stations added without a place. A test about
        // distance therefore has to `Place` somebody first.
        arena.spawns.resize(MatchRules::kSeats);
        arena.doors = {{0}};
        arena.disguiseCount = 3;
        // Types 0 to 4 serve as the crew's tasks, 1000, 1001 and 10002 as emergencies. A type that
        // is not in this list, such as 55, has no station here, and a task claimed for it is
        // refused.
        for (const int type : {0, 1, 2, 3, 4, 100, 1000, 1001, 10002}) arena.stations.push_back({MissionType{type}});
        // The type 10002 above put one reactor plate at the common spot; this is the other, so
        // that one player cannot hold both.
        arena.stations.push_back({MissionType::Reactor, 1, kFarAway});
    }

    /// Roles go to A, B, ...; the rest are plain geese or hiders.
    void Open(std::string_view roles, GameMode mode = GameMode::Classic) {
        // The padding also cuts: a list of more than six roles would lose its tail. In a Rariredo
        // match the players without a named role become hiders.
        auto deal = ParseRoles(roles);
        deal.resize(6, {mode == GameMode::Classic ? ActorType::Astronaut : ActorType::Disguiser});
        // `emplace` discards the previous match, so one test can open several in turn.
        // `allowance`, `skills` and `arena` are read here, and a change made to them later would
        // come too late for this match.
        match.emplace(
            MatchSetup{.mode = mode, .deal = deal, .allowance = allowance, .wardrobe = kWardrobe, .skills = skills},
            arena);
        // Joining in the order of the ids gives A the first seat and the first role of the deal, B
        // the second, and so on.
        for (PlayerId id = A; id <= F; ++id) match->Join({.id = id});
    }

    /// Also waits out the first cooldowns.
    void Start(std::string_view roles, GameMode mode = GameMode::Classic) {
        Open(roles, mode);
        match->GetReady();
        // Without the second term the first kill a test sends would be refused for its cooldown.
        // The batch left in `events` begins with the start event.
        Wait(MatchRules::kReadyTime + MatchRules::kKillCooldown);
    }

    /// The codes of the events that followed; the events themselves are in `events`.
    std::vector<BrocastType> Send(PlayerId sender, const Packet& request) {
        // The batch holds whatever has gathered since the last one, including the results of
        // direct calls to `match`, so a test that wants these apart calls `Collect` in between.
        match->Request(sender, request);
        return Collect();
    }

    std::vector<BrocastType> Wait(double seconds) {
        // Time moves in quarter seconds, as a running server would tick, and not in one leap, so
        // that timed events fall due one after the other. A length that is no multiple of 0.25 is
        // rounded up: 0.3 gives 1.2, hence two steps and half a second.
        for (int i = 0; i < seconds * 4; ++i) match->AdvanceTo(State().now + 0.25);
        return Collect();
    }

    std::vector<BrocastType> Collect() {
        // Taking the events empties the match's list and overwrites the batch before, so two calls
        // in a row leave `events` empty.
        events = match->TakeEvents();
        std::vector<BrocastType> codes;
        // The first byte of a body is its code; the rest stays in `events` for `ExpectEvent`.
        for (const Event& event : events) codes.push_back(static_cast<BrocastType>(event.body[0]));
        return codes;
    }

    void ExpectEvent(size_t index, PlayerId envelope, const Packet& body, ChannelType channel = ChannelType::All) {
        // A failed assertion leaves just this helper and not the test that called it; here it
        // keeps the lines below from reading past the end of the batch.
        ASSERT_LT(index, events.size());
        EXPECT_EQ(events[index].envelope, envelope);
        EXPECT_EQ(events[index].body, body.CloneBytes());
        EXPECT_EQ(events[index].channel, channel);
    }

    void OpenVoting(PlayerId caller) {
        // Uses up the caller's one press of the button, so a second meeting in the same match
        // needs another caller.
        Send(caller, Packet(SyncEmergency));
        Wait(Meetings::kVotingOpens);
    }

    /// Everybody votes for `target`.
    void Eject(PlayerId caller, PlayerId target) {
        OpenVoting(caller);
        // The requests bypass `Send`, so the votes, the result and the ejection all stay for the
        // batch of the `Wait` below, where `ExpectOutcome` can find a game result. Votes of the
        // dead are refused and do no harm. With `kSkipVoteRequest` as the target nobody is ejected
        // and play goes on.
        for (PlayerId id = A; id <= F; ++id) match->Request(id, With(SyncVote, target));
        Wait(MatchRules::kVoteResultTime + MatchRules::kEjectionTime);
    }

    // Looks for exactly one game result in the latest batch, so it has to follow the very step
    // that ended the match; a result taken by an earlier `Send` or `Wait` is no longer there. The
    // winner is named only where a neutral player wins.
    void ExpectOutcome(GameResult result, GameEndReason reason, PlayerId winner = kNobody) {
        EXPECT_EQ(State().phase, Phase::Over);
        const auto body = Packet(SyncGameResult).Write(result).Write(reason).Write(winner).CloneBytes();
        EXPECT_EQ(std::ranges::count(events, body, &Event::body), 1);
    }

    const MatchState& State() const { return match->State(); }
    // Dereferences what `Find` returns, so the player must have joined.
    bool Alive(PlayerId id) const { return State().Find(id)->alive; }

    Arena arena;
    MoveAllowance allowance;
    std::vector<SkillTerms> skills;
    // Empty until `Open` or a test's own `emplace`; the helpers that send, wait or read the state
    // need it filled.
    std::optional<Match> match;
    std::vector<Event> events;
};

TEST_F(MatchTest, TheStartEventCarriesCampsOccupationsAndTheMapSet) {
    for (const GameMode mode : {GameMode::Classic, GameMode::Rariredo}) {
        const bool classic = mode == GameMode::Classic;
        Start(classic ? "Assassin" : "Searcher", mode);
        // The message has the number of players in one byte, then id, camp and occupation for
        // each, then two closing numbers. In the classic round A goes in as 2 and 104 and the
        // others as 1 and 1; in Rariredo A is 3 and 1 and the others 2 and 1.
        Packet start = With(SyncGameStart, uint8_t{6});
        start.Write(A).Write(classic ? 2 : 3).Write(classic ? 104 : 1);
        for (PlayerId id = B; id <= F; ++id) start.Write(id).Write(classic ? 1 : 2).Write(1);
        // The last number tells the modes apart, 0 for classic and 1 for Rariredo. Index 0 holds
        // because the start event comes first in the batch that `Start` leaves.
        ExpectEvent(0, kNobody, start.Write(0).Write(classic ? 0 : 1));
    }
}

TEST_F(MatchTest, NewcomersGoByUsableNamesThatNoOtherPlayerHas) {
    // A match without players, as the six that `Open` adds would already hold names and shift the
    // numbers expected below.
    match.emplace(MatchSetup{}, arena);
    const std::string longest(kMaxNameLength, 'w');
    struct Case {
        std::string account;
        std::string shown;
    };
    // clang-format off
    const Case cases[] = {
        {"Honk",          "Honk"},
        {"Honk",          "Honk 2"},
        {" Honk\x01",     "Honk 3"},
        {"\n\x7f",        "Goose"},
        {longest + "w",   longest},
        {longest,         longest.substr(2) + " 2"},
    };
    // clang-format on
    PlayerId id = A;
    // The order of the cases matters, since all of them join one match. The third name loses its
    // blank and its control character, is then a third "Honk" and gets the 3. The fourth has
    // nothing left and falls back to "Goose". The last is as long as allowed and already taken, so
    // it gives up two characters to make room for " 2".
    for (const auto& [account, shown] : cases) {
        EXPECT_EQ(match->Join({.id = id++, .name = account}).name, shown) << account;
    }
}

TEST_F(MatchTest, PlayerInfoTellsTheOthersTheNameAndPlaceThatTheMatchHas) {
    // Builds both the request and the expected event: the match passes the message on with its own
    // idea of name and place, and the remaining fields unchanged.
    const auto info = [](PlayerId id, const std::string& name, Vec2 position) {
        return With(SyncPlayerInfo, id).Write(name).Write("").Write(position.x).Write(position.y).Write(0.5f);
    };
    // Opened but not started, so the position claimed in the waiting room is passed on as it was
    // sent.
    Open("");
    const std::string taken = State().Find(A)->name;
    const std::string longest(kMaxNameLength, 'q');
    struct Case {
        std::string claimed;
        std::string shown;
    };
    // clang-format off
    const Case cases[] = {
        {"Quill",                   "Quill"},
        {"Qu\x07ill\x1b[2J\r\n",    "Qu ill [2J"},
        {std::string(903, 'q'),     longest},
        {taken,                     longest}, // another player's, so the last one stays
        {"",                        longest},
    };
    // clang-format on
    for (const auto& [claimed, shown] : cases) {
        // The cases build on each other, because a name that cannot be used leaves the last good
        // one standing. In the second, each control character turns into a blank and the blanks at
        // the end go: "Qu", blank, "ill", blank, "[2J". In the third, 903 letters are cut to
        // `kMaxNameLength`.
        ASSERT_THAT(Send(E, info(E, claimed, {3, 4})), ElementsAre(SyncPlayerInfo));
        ExpectEvent(0, E, info(E, shown, {3, 4}), ChannelType::ExceptMe);
        EXPECT_EQ(State().Find(E)->name, shown);
    }

    // Once the walls hold, the others are told where the match has the player, not where it claims to be.
    Start("Duck");
    const Vec2 at = State().Find(E)->position;
    Send(E, info(E, "Quill", kFarAway));
    ExpectEvent(0, E, info(E, "Quill", at), ChannelType::ExceptMe);
}

// An index is good from 0 up to one below the wardrobe's count, and a refused change sends
// nothing. At joining a bad part is replaced by 0 while the good parts are kept, so a newcomer is
// not turned away for its hat.
TEST_F(MatchTest, OutfitsComeFromTheCatalogueAndChangeOnlyInTheWaitingRoom) {
    Open("");
    for (const BrocastType code : {SyncChangeHat, SyncChangeSkin, SyncChangePet}) {
        // Far too large, the first one past the end, and negative.
        for (const int16_t index : {int16_t{32767}, int16_t{kWardrobe.hat}, int16_t{-1}}) {
            EXPECT_THAT(Send(A, With(code, index)), IsEmpty()) << index;
        }
        EXPECT_THAT(Send(A, With(code, int16_t{3})), ElementsAre(code));
    }
    EXPECT_EQ(match->Join({.id = 77, .outfit = {.hat = 32767, .skin = 2, .pet = -5}}).outfit.skin, 2);
    EXPECT_EQ(State().Find(77)->outfit.hat + State().Find(77)->outfit.pet, 0) << "as a quick match's request brings";

    match->GetReady();
    Wait(MatchRules::kReadyTime + 1);
    for (const BrocastType code : {SyncChangeHat, SyncChangeSkin, SyncChangePet}) {
        EXPECT_THAT(Send(A, With(code, int16_t{1})), IsEmpty());
    }
    // The 3s accepted in the waiting room are still worn, so the later requests for 1 were not
    // merely left unannounced but had no effect.
    const Outfit& worn = State().Find(A)->outfit;
    EXPECT_EQ(std::tie(worn.hat, worn.skin, worn.pet), std::tuple(3, 3, 3));
}

// Works by repetition: 300 deals from a fixed seed, so that a failure can be repeated. Each deal
// must have the right number of ducks and either no duellist or two, and the deals together must
// have produced each occupation that can be dealt.
TEST(Dealer, DealsEveryOccupationWithTheRightNumberOfDucksAndPairedDuellists) {
    engine::RandomGenerator random(1);
    std::set<OccupationType> dealt;
    for (int round = 0; round < 300; ++round) {
        // Matches of 5 to 10 players in turn. Those of 9 and 10 get two ducks, the smaller ones
        // one.
        std::vector<Claim> claims(5 + round % 6);
        // The holder of this card must come out as a duck in each deal, whatever the draw.
        claims[3].ghostCard = true;
        const auto roles = DealRoles(GameMode::Classic, claims, random);
        ASSERT_EQ(roles[3].side, ActorType::Killer);
        ASSERT_EQ(std::ranges::count(roles, ActorType::Killer, &Role::side), claims.size() > 8 ? 2 : 1);
        ASSERT_THAT(std::ranges::count(roles, DuelGoofyBird, &Role::occupation), testing::AnyOf(0, 2));
        for (const Role& role : roles) dealt.insert(role.occupation);
    }
    // This number changes when an occupation is added to the deal or taken out of it.
    EXPECT_EQ(dealt.size(), 21u);
    // The second name is no role, and it fails the whole list instead of being passed over.
    EXPECT_THROW(ParseRoles("Sheriff,Wizard"), std::invalid_argument);
}

TEST_F(MatchTest, ColoursStayDistinctAndWithinTheClientsTable) {
    const auto table =
        nlohmann::json::parse(engine::ReadFile(engine::AssetRoot() / "config/catalog/colors.json").value());
    // The server picks colours by number alone, so its count has to agree with the table from
    // which the clients draw them.
    EXPECT_EQ(std::ssize(table.at("colorDatas")), Lounge::kColorCount);

    Open("Duck");
    int32_t taken = 0;
    // One bit for each colour in use, the same mask that the event carries.
    for (const Player& player : State().players) taken |= 1 << player.color;
    const auto own = static_cast<uint8_t>(State().Find(A)->color);
    // The number of ones at the low end is the lowest free colour: with colours 0 to 5 taken the
    // mask is 0b111111 and the result 6.
    const auto free = static_cast<uint8_t>(std::countr_one(static_cast<unsigned>(taken)));
    // A colour that another player wears is not refused in silence: the answer repeats the mask
    // and the asker's present colour.
    Send(A, With(SyncChangeColor, static_cast<uint8_t>(State().Find(B)->color)));
    ExpectEvent(0, A, With(SyncChangeColor, taken).Write(own));
    Send(A, With(SyncChangeColor, free));
    // The shifts bind tighter than `^`, so this clears the old bit and sets the new one. With 0
    // given up for 6, 0b0111111 becomes 0b1111110.
    ExpectEvent(0, A, With(SyncChangeColor, taken ^ 1 << own ^ 1 << free).Write(free));
}

TEST_F(MatchTest, ForgedAndOutOfTurnRequestsChangeNothing) {
    // A is a duck, B, C and D have the named occupations, and E and F are plain geese. `Start` has
    // let the first cooldown pass, so a kill below is refused for its own reason and not because
    // it came early.
    Start("Duck,Zavodar,Dove,Sheriff");
    // Puts F out of A's reach, for the second request in the list.
    match->Place(F, kFarAway);
    const std::pair<PlayerId, Packet> requests[] = {
        {E, KillOf(D)},
        {A, KillOf(F)},
        {A, KillOf(A)},
        {A, KillOf(9999)},
        {A, KillOf(E, KillType::Assassin)},
        {E, KillOf(E, KillType::ZavodarKill)},
        {A, With(SyncKill, KillType::Normal)},
        {9999, KillOf(E)},
        {A, With(SyncGameResult, GameResult::DucksWon).Write(uint8_t{1}).Write(A)},
        {A, With(SyncGameStart, uint8_t{0}).Write(0).Write(0)},
        {A, Packet(SyncVoteEnd)},
        {A, With(SyncChangeMaster, A).Write(B)},
        {A, Packet(77)},
        {A, Packet()},
        {E, With(SyncVote, A)},
        {E, With(SyncChat, E).Write("no meeting")},
        {E, With(SyncVoiceChat, A).Write("as another")},
        {E, With(SyncVoiceChat, E).Write(1000)},
        {E, With(SyncPlayerInfo, A).Write("name").Write("").Write(0.0f).Write(0.0f).Write(0.0f)},
        {E, With(SyncPlayerInfo, E).Write("name").Write("").Write(1e30f).Write(0.0f).Write(0.0f)},
        {E, With(SyncSabotage, MissionType::FixLights)},
        {A, With(SyncSabotage, MissionType::FixFireEngine)},
        {A, With(SyncSabotage, MissionType::FixTV)},
        {E, With(SyncDoor, 0)},
        {A, With(SyncDoor, 7)},
        {E, With(SyncFinishTask, MissionType::SabotageTask1)},
        {E, With(SyncFinishTask, MissionType::FixLights)},
        {E, With(SyncFinishTask, 55)},
        {E, With(SyncElectric, int16_t{0})},
        {E, With(SyncReactor2, 1)},
        {E, With(SyncZavodarKill, D)},
        {E, With(SyncMute, D)},
        {E, With(SyncThief, 1).Write(D)},
        {A, With(SyncAssassinKill, Sheriff).Write(D)},
        {E, With(SyncNeutralWin, Dove)},
        {C, With(SyncNeutralWin, Dove)},
        {B, With(SyncNeutralWin, Zavodar)},
        {E, With(SyncWuKong, int16_t{0})},
        {E, With(SyncSkill, int16_t{1})},
        {E, Packet(SyncRobCard)},
    };
    // Each request must bring no event at all, neither to the others nor as an answer. They cover
    // wrong roles, bad targets, bodies cut short, unknown codes, messages that belong to the
    // server, speech in another's name, and the Rariredo messages, which a classic match does not
    // take.
    for (const auto& [sender, request] : requests) {
        EXPECT_THAT(Send(sender, request), IsEmpty()) << testing::PrintToString(request.CloneBytes());
    }
    // An empty batch would not show a change made without an event, so the state is looked at as
    // well.
    EXPECT_TRUE(std::ranges::all_of(State().players, &Player::Free));
    EXPECT_EQ(State().phase, Phase::Playing);

    // A sample's status bits are claims. E lives and is no duck, so of the three bits only the one
    // for moving is kept.
    match->Move(E, {}, StatusBit::kDead | StatusBit::kInVent | StatusBit::kMoving);
    EXPECT_EQ(State().StatusBits(*State().Find(E)), StatusBit::kMoving);
}

TEST_F(MatchTest, KillsWaitForTheCooldownUntilTheDucksOutnumber) {
    // A and B are the ducks, so the first kill is refused as one among partners. After C there are
    // two ducks against three geese, after D two against two, and equal numbers are enough to end
    // the match.
    Start("Duck,Duck");
    EXPECT_THAT(Send(A, KillOf(B)), IsEmpty());
    Send(A, KillOf(C));
    ExpectEvent(0, A, KillOf(C));
    EXPECT_EQ(State().StatusBits(*State().Find(C)), StatusBit::kDead);
    // Refused for A's cooldown. B's attempt below fails for another reason, as C is already dead.
    EXPECT_THAT(Send(A, KillOf(D)), IsEmpty());
    EXPECT_THAT(Send(B, KillOf(C)), IsEmpty());
    Wait(MatchRules::kKillCooldown);
    Send(A, KillOf(D));
    ExpectOutcome(GameResult::DucksWon, GameEndReason::Outnumbered);
}

TEST_F(MatchTest, AMeetingRunsFromTheReportToTheVoteEnd) {
    // This first match is about reach alone. B stands a tenth of a unit beyond the report range
    // with its slack, A a tenth inside the kill range with its slack.
    Start("Duck");
    Send(A, KillOf(F));
    const Vec2 body = State().BodyOf(F)->position;
    match->Place(B, body + Vec2{MatchRules::kReportRange + allowance.rangeSlack + 0.1f, 0});
    match->Place(A, body + Vec2{MatchRules::kKillRange + allowance.rangeSlack - 0.1f, 0});
    Send(B, With(SyncReportDeadBody, F));
    // A refused report is answered to its sender alone, with 1 in the last field; one that is
    // accepted goes to everybody with 0 there.
    ExpectEvent(0, B, With(SyncReportDeadBody, F).Write(uint8_t{0}).Write(1), ChannelType::ToUser);
    EXPECT_FALSE(State().InMeeting()) << "from beyond the reach of the report button";
    Send(A, With(SyncReportDeadBody, F));
    EXPECT_TRUE(State().InMeeting()) << "the killer reports from where it struck, as a Dorado's does";

    // A fresh match, in which B stands just within reach and the meeting is followed to its end.
    Start("Duck");
    Send(A, KillOf(F));
    match->Place(B, State().BodyOf(F)->position + Vec2{MatchRules::kReportRange + allowance.rangeSlack - 0.1f, 0});
    Send(B, With(SyncReportDeadBody, F));
    ExpectEvent(0, B, With(SyncReportDeadBody, F).Write(uint8_t{0}).Write(0));
    Send(C, Packet(SyncEmergency));
    ExpectEvent(0, C, With(SyncEmergency, uint8_t{1}).Write(0), ChannelType::ToUser);
    EXPECT_THAT(Send(B, With(SyncVote, C)), IsEmpty()) << "during the discussion";

    Wait(Meetings::kVotingOpens);
    Send(B, With(SyncVote, kSkipVoteRequest));
    // The skip is requested with one number and announced with another, 255 in eight bytes.
    ExpectEvent(0, B, With(SyncVote, int64_t{255}));
    EXPECT_THAT(Send(B, With(SyncVote, C)), IsEmpty()) << "twice";
    EXPECT_THAT(Send(F, With(SyncVote, C)), IsEmpty()) << "dead";
    Send(A, With(SyncVote, C));
    Send(D, With(SyncVote, C));
    // C and E have not voted, so the voting runs its full time. It is split a quarter second
    // before the end to pin the moment of the result.
    EXPECT_THAT(Wait(MatchRules::kVoteTime - 0.25), IsEmpty());
    EXPECT_THAT(Wait(0.25), ElementsAre(SyncVoteResult));
    // Two votes against one skip eject C. One duck is then left against B, D and E, so the match
    // goes on.
    EXPECT_FALSE(Alive(C));
    EXPECT_THAT(Wait(MatchRules::kVoteResultTime + 1), IsEmpty());
    EXPECT_THAT(Wait(MatchRules::kEjectionTime), ElementsAre(SyncVoteEnd));

    // F's body does not outlast the meeting, so B, who reported it before, is now refused.
    Send(B, With(SyncReportDeadBody, F));
    ExpectEvent(0, B, With(SyncReportDeadBody, F).Write(uint8_t{0}).Write(1), ChannelType::ToUser);
    EXPECT_THAT(Send(A, KillOf(B)), IsEmpty()) << "the meeting restarted the cooldown";
}

TEST_F(MatchTest, AChatLineIsPassedOnAsOneLineOfAtMostThirtyUnits) {
    const auto times = [](std::string_view text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    Start("Duck");
    // Chat needs a meeting, but not the voting: the lines below are sent during the discussion.
    Send(B, Packet(SyncEmergency));
    const std::pair<std::string, std::string> lines[] = {
        {"it was A!!", "it was A!!"},
        {times("a", 45), times("a", 30)},
        {times("\U0001F986", 16), times("\U0001F986", 15)}, // Two units each.
        {"in\nthe\tcafe\x7f", "in the cafe "},
    };
    // Length is counted in UTF-16 units. The bird takes two of them, so 15 of the 16 fill the
    // thirty. Control characters each become one blank, and unlike in a name the blank at the end
    // stays.
    for (const auto& [typed, passedOn] : lines) {
        EXPECT_THAT(Send(C, With(SyncChat, C).Write(typed)), ElementsAre(SyncChat));
        ExpectEvent(0, C, With(SyncChat, C).Write(passedOn), ChannelType::ExceptMe);
    }
    EXPECT_THAT(Send(C, With(SyncChat, C).Write("")), IsEmpty());
}

TEST_F(MatchTest, AnEjectionsResultFollowsTheVoteResultAtOnce) {
    Start("Duck");
    OpenVoting(B);
    // The first five votes leave the voting open; F's, the last one missing, closes it without
    // waiting for the clock. As A is the only duck, its ejection decides the match in the same
    // step.
    for (PlayerId id = A; id < F; ++id) Send(id, With(SyncVote, A));
    EXPECT_THAT(Send(F, With(SyncVote, A)), ElementsAre(SyncVote, SyncVoteResult, SyncGameResult));
    EXPECT_EQ(State().outcome->reason, GameEndReason::DucksGone);
    // The vote's end is still sent although the match is over, and it does not bring the phase
    // back to playing.
    EXPECT_THAT(Wait(10), ElementsAre(SyncVoteEnd));
    EXPECT_EQ(State().phase, Phase::Over);
}

TEST_F(MatchTest, TheButtonServesEachPlayerOnce) {
    Start("Duck");
    // The skip keeps everybody alive, so that B's second press is refused for the first one and
    // for nothing else.
    Eject(B, kSkipVoteRequest);
    Send(B, Packet(SyncEmergency));
    ExpectEvent(0, B, With(SyncEmergency, uint8_t{0}).Write(1), ChannelType::ToUser);
}

// Progress counts the crew alone: C to F with four tasks each make 16. A's and B's work adds
// nothing, so after C, D and E have finished theirs it is 12 of 16, or 75. When F leaves, its four
// drop out of the sum and 12 of 12 win.
TEST_F(MatchTest, OnlyTheCrewsTasksCountAndThoseWhoLeaveAreExcused) {
    Start("Duck,Dove");
    Send(A, With(SyncFinishTask, 0));
    ExpectEvent(0, A, With(SyncFinishTask, 0).Write(0));
    for (const PlayerId id : {B, C, D, E}) {
        for (int task = 0; task < 4; ++task) Send(id, With(SyncFinishTask, task));
    }
    ExpectEvent(0, E, With(SyncFinishTask, 3).Write(75));
    EXPECT_THAT(Send(E, With(SyncFinishTask, 3)), IsEmpty());
    // Task 4 has a station, but E's four are done and a fifth is not taken.
    EXPECT_THAT(Send(E, With(SyncFinishTask, 4)), IsEmpty());
    match->Leave(F);
    // `Leave` goes straight to the match, so the result has to be fetched before it can be
    // checked.
    Collect();
    ExpectOutcome(GameResult::CrewWon, GameEndReason::TasksDone);
}

TEST_F(MatchTest, ATaskFinishedAsAMeetingIsCalledCountsButNoneFromTheTableLater) {
    constexpr MissionType kFarTask{5};
    // Has to come before `Start`, which hands the map to the match.
    arena.stations.push_back({kFarTask, 0, kFarAway});
    Start("Duck");
    match->Place(B, kFarAway);
    match->Place(C, kFarAway);
    // Lets the match see B and C at the far station for a while, so that B's report a moment after
    // the call can still be judged from there.
    Wait(1);
    Send(D, Packet(SyncEmergency)); // Everybody goes to the table while B's and C's reports are on their way.
    EXPECT_THAT(Send(B, With(SyncFinishTask, kFarTask)), ElementsAre(SyncFinishTask));
    Wait(1);
    EXPECT_THAT(Send(C, With(SyncFinishTask, kFarTask)), IsEmpty()) << "sent from the table";
}

TEST_F(MatchTest, OnlyTheCrewPlaysATasksEffectOnTheMap) {
    Start("Duck");
    Send(A, KillOf(F));
    // F is dead and still plays its effect, since a ghost goes on with its tasks. Effects other
    // than 0 and 1 are refused whoever sends them.
    for (const auto& [sender, effect, played] : {std::tuple{B, 0, true},
                                                 {B, 1, true},
                                                 {F, 1, true},
                                                 {A, 0, false},
                                                 {A, 1, false},
                                                 {B, 2, false},
                                                 {B, 255, false}}) {
        EXPECT_EQ(Send(sender, With(SyncAnimator, static_cast<uint8_t>(effect))).size(), played ? 1 : 0)
            << sender << " " << effect;
    }
}

TEST_F(MatchTest, ARoomsDoorsAreShutAgainOnlyOnceTheyHaveOpened) {
    Start("Duck,Duck");
    EXPECT_THAT(Send(A, With(SyncDoor, 0)), ElementsAre(SyncDoor));
    EXPECT_THAT(Send(B, With(SyncDoor, 0)), IsEmpty()) << "by another duck";
    // A shut room is shut for both ducks, and the wait is split to show that the doors hold until
    // `kDoorTime` is over.
    Wait(Sabotage::kDoorTime - 2);
    EXPECT_THAT(Send(A, With(SyncDoor, 0)), IsEmpty());
    Wait(2);
    EXPECT_THAT(Send(A, With(SyncDoor, 0)), ElementsAre(SyncDoor));

    Start("Searcher", GameMode::Rariredo);
    Wait(Referee::kSeekingBegins);
    EXPECT_THAT(Send(A, With(SyncDoor, 0)), IsEmpty()) << "a seeker puts out the lights and shuts no door";
    EXPECT_THAT(Send(A, With(SyncSabotage, MissionType::FixLights)), ElementsAre(SyncSabotage));
}

TEST_F(MatchTest, AnEmergencyCountsDownToItsRepairOrToTheDucksWin) {
    Start("Duck");
    Send(A, With(SyncSabotage, 1000));
    // Index 1, as the sabotage itself comes first. The clock starts at forty seconds.
    ExpectEvent(1, kNobody, With(SyncTaskTime, uint8_t{1}).Write(1000).Write(40.0f));
    // While one emergency runs, a second is refused; after the repair below, the cooldown refuses
    // it instead.
    EXPECT_THAT(Send(A, With(SyncSabotage, 1001)), IsEmpty());
    Send(B, With(SyncFinishTask, 1000));
    ExpectEvent(0, B, With(SyncFinishTask, 1000).Write(0));
    EXPECT_THAT(Send(A, With(SyncSabotage, 1000)), IsEmpty());

    Wait(MatchRules::kSabotageCooldown);
    Send(A, With(SyncSabotage, 1000));
    // The countdown is sent once a second, so 39 seconds bring 39 events. The fortieth second ends
    // the match.
    EXPECT_EQ(Wait(39).size(), 39u);
    Wait(1);
    ExpectOutcome(GameResult::DucksWon, GameEndReason::EmergencyExpired);
}

TEST_F(MatchTest, TheSwitchboardEndsFromItsSwitchesAndTheReactorFromTwoPlates) {
    Start("Duck");
    EXPECT_THAT(Send(A, With(SyncSabotage, 1001)), ElementsAre(SyncSabotage, SyncElectric));
    // The lights have no countdown and may stay out for as long as nobody throws the switches.
    EXPECT_THAT(Wait(60), IsEmpty());
    EXPECT_THAT(Send(B, With(SyncFinishTask, 1001)), IsEmpty());
    // Stops at the switch that ends the emergency, because some may have been right from the start
    // and one more `Send` would replace the batch that the next two lines examine.
    for (uint8_t i = 0; i < 5 && State().emergency; ++i) Send(B, With(SyncElectric, i).Write(false));
    ExpectEvent(0, B, With(SyncElectric, 0b11111));
    ExpectEvent(1, B, With(SyncFinishTask, 1001).Write(0));

    Wait(MatchRules::kSabotageCooldown);
    Send(A, With(SyncSabotage, 10002));
    match->Place(D, kFarAway);
    // B and C stand at the same plate, and two players on one plate count as one. Both messages
    // can press and release: B presses with the first and lets go with the second, C the other way
    // round.
    Send(B, With(SyncReactor, true));
    EXPECT_THAT(Send(C, With(SyncReactor2, 1)), ElementsAre(SyncReactor2)) << "the same plate";
    Send(B, With(SyncReactor2, 0));
    Send(C, With(SyncReactor, false));
    EXPECT_THAT(Send(D, With(SyncReactor, true)), IsEmpty()) << "the others let go";
    // B at the near plate and D at the far one, together, end the emergency.
    EXPECT_THAT(Send(B, With(SyncReactor, true)), ElementsAre(SyncFinishTask));
}

TEST_F(MatchTest, EmergenciesAreRepairedOnlyAtTheirStations) {
    constexpr Vec2 kAcrossTheMap{-50, 0};
    constexpr double kSettled = 0.5; // What was sent from the station before the player was taken away is taken.
    Start("Duck");
    // Tries one repair twice, from across the map and then at the station, and returns whether
    // each attempt had an effect. An event or the end of the emergency counts as an effect from
    // afar, so a half-taken repair would show too.
    const auto repairs = [&](MissionType type, const Packet& repair) {
        Send(A, With(SyncSabotage, type));
        match->Place(B, kAcrossTheMap);
        // A station the player has just left still counts for a short time, so without this wait
        // the attempt from afar would be judged from the old place.
        Wait(kSettled);
        const bool fromAfar = !Send(B, repair).empty() || !State().emergency;
        match->Place(B, {});
        // One message repairs most emergencies and the loop ends after it; the lights need a
        // message for each switch.
        for (uint8_t i = 0; i < MatchRules::kSwitchCount && State().emergency; ++i)
            Send(B, type == MissionType::FixLights ? With(SyncElectric, i).Write(false) : repair);
        const bool atTheStation = !State().emergency;
        // The next sabotage would be refused before this has passed.
        Wait(MatchRules::kSabotageCooldown);
        return std::pair{fromAfar, atTheStation};
    };
    EXPECT_EQ(repairs(MissionType::FixResetEnginePower, With(SyncFinishTask, MissionType::FixResetEnginePower)),
              std::pair(false, true));
    EXPECT_EQ(repairs(MissionType::FixLights, With(SyncElectric, uint8_t{0}).Write(false)), std::pair(false, true));

    Send(A, With(SyncSabotage, MissionType::Reactor));
    match->Place(C, kAcrossTheMap);
    Wait(kSettled);
    EXPECT_THAT(Send(C, With(SyncReactor, true)), IsEmpty());
    EXPECT_THAT(Send(C, With(SyncReactor2, 1)), IsEmpty()) << "nor does it move the others' stations";
    // D takes the far plate alone, which must not be enough, before B completes the pair at the
    // near one.
    match->Place(D, kFarAway);
    Send(D, With(SyncReactor, true));
    EXPECT_TRUE(State().emergency) << "one plate is held";
    EXPECT_THAT(Send(B, With(SyncReactor, true)), ElementsAre(SyncFinishTask));
}

TEST_F(MatchTest, TheSheriffPaysForAMistakeAndTheJusticeKillsOnce) {
    Start("Duck,Sheriff,Justice");
    // F is a goose, so the shot falls on the sheriff and F lives on; the Justice can therefore
    // kill F next.
    Send(B, KillOf(F));
    ExpectEvent(0, B, KillOf(B, KillType::SheriffSuicide));
    Send(C, KillOf(F));
    ExpectEvent(0, C, KillOf(F));
    Wait(MatchRules::kKillCooldown);
    // The target is the real duck and the cooldown is over, so it is the one kill already spent
    // that refuses this.
    EXPECT_THAT(Send(C, KillOf(A)), IsEmpty());

    Start("Duck,Sheriff");
    Send(B, KillOf(A));
    ExpectOutcome(GameResult::CrewWon, GameEndReason::DucksGone);
}

TEST_F(MatchTest, TheAssassinKillsByARightGuessAndDiesOfAWrongOne) {
    Start("Assassin,Star,Psychic");
    // The guesses are made in a meeting. B really is the Star, so the first one kills B and not
    // the guesser, and it is the last that this meeting allows.
    OpenVoting(E);
    Send(A, With(SyncAssassinKill, Star).Write(B));
    ExpectEvent(0, A, KillOf(B, KillType::Assassin));
    EXPECT_THAT(Send(A, With(SyncAssassinKill, Psychic).Write(C)), IsEmpty());
    // Long enough for the meeting to run out without votes. The next one is called by F because E
    // has used its press.
    Wait(80);
    OpenVoting(F);
    // C is the Psychic, so the guess is wrong and kills A. A was the only duck, so the vote and
    // the match end in the same step.
    EXPECT_THAT(Send(A, With(SyncAssassinKill, Star).Write(C)), ElementsAre(SyncKill, SyncVoteResult, SyncGameResult));
    ExpectEvent(0, A, KillOf(A, KillType::Assassin));
}

TEST_F(MatchTest, TheOccupationsSkillsWaitAsLongAsTheirButtons) {
    Start("EatBirdDuck");
    Send(A, KillOf(C));
    EXPECT_THAT(Send(A, With(SyncEatDeadBody, C)), IsEmpty()) << "a fresh body";
    // A body can be eaten once it is more than three seconds old: refused at 3, taken at 3.25.
    Wait(3);
    EXPECT_THAT(Send(A, With(SyncEatDeadBody, C)), IsEmpty()) << "a body of three seconds";
    EXPECT_THAT(Wait(0.25), IsEmpty());
    EXPECT_THAT(Send(A, With(SyncEatDeadBody, C)), ElementsAre(SyncEatDeadBody));

    Start("Mute");
    EXPECT_THAT(Send(A, With(SyncMute, C)), ElementsAre(SyncMute));
    EXPECT_THAT(Send(A, With(SyncMute, D)), IsEmpty()) << "twice between two votes";
    // The skip ends the vote without a death, which allows a new muting, though not before the
    // skill's cooldown has run again.
    Eject(B, kSkipVoteRequest);
    EXPECT_THAT(Send(A, With(SyncMute, D)), IsEmpty()) << "as the vote ends";
    Wait(Kills::kSkillCooldown);
    EXPECT_THAT(Send(A, With(SyncMute, D)), ElementsAre(SyncMute));

    // The button marks a victim when it is first ready, and takes the looks two seconds later.
    Start("Thief");
    EXPECT_THAT(Send(A, With(SyncThief, 1).Write(C)), IsEmpty()) << "with no victim marked";
    Wait(2);
    EXPECT_THAT(Send(A, With(SyncThief, 1).Write(C)), ElementsAre(SyncThief));
    // A 1 takes the looks and a 0 gives them back. Giving them back early does not bring the next
    // theft forward: it is still refused twenty seconds later and allowed after twenty-two.
    EXPECT_THAT(Send(A, With(SyncThief, 0).Write(C)), ElementsAre(SyncThief));
    Wait(20);
    EXPECT_THAT(Send(A, With(SyncThief, 1).Write(D)), IsEmpty()) << "while the first looks would last";
    Wait(2);
    EXPECT_THAT(Send(A, With(SyncThief, 1).Write(D)), ElementsAre(SyncThief));
}

TEST_F(MatchTest, TheSwallowedDieAtAMeetingUnlessTheZavodarDiesFirst) {
    Start("Duck,Zavodar");
    EXPECT_THAT(Send(B, With(SyncZavodarKill, C)), ElementsAre(SyncZavodarKill));
    EXPECT_THAT(Send(C, Packet(SyncEmergency)), IsEmpty());
    Send(A, KillOf(B));
    // The kill releases the swallowed player alive, who a moment ago could not even press the
    // button.
    EXPECT_TRUE(State().Find(C)->Free());

    Start("Duck,Zavodar");
    Send(B, With(SyncZavodarKill, C));
    // A second player can be swallowed only after the cooldown.
    Wait(Kills::kSkillCooldown);
    Send(B, With(SyncZavodarKill, D));
    Send(E, Packet(SyncEmergency));
    // C's client reports its own death, and the match takes it. D's says nothing, so the match
    // announces that death itself within the next five seconds.
    Send(C, KillOf(C, KillType::ZavodarKill));
    ExpectEvent(0, C, KillOf(C, KillType::ZavodarKill));
    Wait(5);
    ExpectEvent(0, D, KillOf(D, KillType::ZavodarKill));
}

TEST_F(MatchTest, EachNeutralHasItsWin) {
    // Each block opens its own match, as a win ends the one before.
    Start("Duck,GoofyBird");
    Eject(C, B);
    ExpectOutcome(GameResult::NeutralWon, GameEndReason::GoofyBirdEjected, B);

    Start("Duck,DuelGoofyBird,DuelGoofyBird");
    EXPECT_THAT(Send(B, KillOf(C)), IsEmpty()) << "before three tasks";
    // A duellist may strike the other after three tasks, and wins when it is ejected after that.
    for (int task = 0; task < 3; ++task) Send(B, With(SyncFinishTask, task));
    Send(B, KillOf(C));
    Eject(D, B);
    ExpectOutcome(GameResult::NeutralWon, GameEndReason::DuelGoofyBirdEjected, B);

    Start("Duck,Dove");
    // `Start` has already waited one kill cooldown, so play is now four skill cooldowns old, and
    // that is still too early for the claim. One more kill cooldown is enough.
    Wait(4 * Kills::kSkillCooldown - MatchRules::kKillCooldown);
    EXPECT_THAT(Send(B, With(SyncNeutralWin, Dove)), IsEmpty())
        << "a mark every ten seconds, but from the button's first";
    Wait(MatchRules::kKillCooldown);
    Send(B, With(SyncNeutralWin, Dove));
    ExpectOutcome(GameResult::NeutralWon, GameEndReason::DoveMarkedAll, B);

    Start("Duck,Vulture");
    // Two bodies are enough with six players. The kill cooldown is waited out before each, and the
    // Vulture, unlike the EatBirdDuck, may eat at once.
    for (const PlayerId victim : {C, D}) {
        Wait(MatchRules::kKillCooldown);
        Send(A, KillOf(victim));
        Send(B, With(SyncVultureKill, victim));
    }
    ExpectOutcome(GameResult::NeutralWon, GameEndReason::VultureFed, B);

    Start("Duck,Zavodar");
    for (const PlayerId prey : {C, D, E}) {
        Wait(Kills::kSkillCooldown);
        Send(B, With(SyncZavodarKill, prey));
    }
    // With three swallowed, the call brings no deaths and no vote: nothing is sent until
    // `kZavodarTime` is over, and then B wins.
    Send(F, Packet(SyncEmergency));
    EXPECT_THAT(Wait(MatchRules::kZavodarTime - 1), IsEmpty());
    Wait(1);
    ExpectOutcome(GameResult::NeutralWon, GameEndReason::ZavodarPrevailed, B);
}

/// On the spaceship, whose vents a duck may ride.
class MovementTest : public MatchTest {
protected:
    // Replaces the bare map that the base constructor has just built, before any match is opened
    // with it. The players now start at separate places.
    MovementTest() { arena = Arena::Load(E_MapType::Spaceship); }

    // The place of the figure, not of its feet: walls and floors are judged by the feet, which lie
    // `kFigureCentre` away, so callers convert between the two.
    Vec2 Where(PlayerId id) const { return State().Find(id)->position; }
    /// Two places of a player, more than `length` apart, between which the feet walk straight with room to spare.
    std::pair<Vec2, Vec2> OpenLine(float length) const {
        // Scans each floor in rows half a unit apart, staying a unit clear of its upper and lower
        // edge, with points every quarter of a unit. A point where feet cannot stand breaks the
        // run. With `length` 10, a run from x = 0 is returned at 10.25, the first point farther
        // than 10.
        const Navigator navigator(arena);
        for (const engine::Rect& floor : arena.floors) {
            for (float y = floor.min.y + 1; y < floor.max.y - 1; y += 0.5f) {
                std::optional<Vec2> start;
                for (Vec2 point{floor.min.x, y}; point.x < floor.max.x; point.x += 0.25f) {
                    if (!navigator.CanWalkStraight(point, point)) {
                        start.reset();
                    } else if (!start) {
                        start = point;
                    } else if (glm::distance(*start, point) > length) {
                        return {*start + Arena::kFigureCentre, point + Arena::kFigureCentre};
                    }
                }
            }
        }
        // A map without such a line has to fail the test here, since made-up places would make the
        // later checks meaningless.
        throw std::logic_error("the map has no open line that long");
    }
    /// Samples `count` steps of `step` each, `interval` apart.
    void Walk(PlayerId id, Vec2 step, int count, double interval = 0.1, int32_t bits = StatusBit::kMoving) {
        for (int i = 0; i < count; ++i) {
            // An `interval` of 0 puts several samples into one instant, as when they arrive
            // together. The step is added to where the match has the player, so one that was cut
            // is not made up for by the next.
            match->AdvanceTo(State().now + interval);
            match->Move(id, Where(id) + step, bits);
        }
    }
    /// Whether the feet, put on one side, get to the other in one step.
    bool StepAcross(PlayerId id, std::pair<Vec2, Vec2> sides) {
        match->Place(id, sides.first + Arena::kFigureCentre);
        // A rest lets the allowance fill up again, so that a step cut short is due to the obstacle
        // and not to its speed.
        Wait(2);
        match->Move(id, sides.second + Arena::kFigureCentre, StatusBit::kMoving);
        return glm::distance(Where(id) - Arena::kFigureCentre, sides.second) < 0.01f;
    }
};

TEST_F(MovementTest, AJumpIsCutToTheFastestWalkAndRangesAreJudgedWhereThePlayerIs) {
    Start("Duck");
    const auto [from, to] = OpenLine(10);
    match->Place(A, from);
    match->Place(B, to);
    match->Place(C, to + Vec2{0.5f, 0});
    Wait(2);

    match->Move(A, to, 0);
    // After a rest the default allowance is one second's walk and the push slack, 4 + 1 = 5 units,
    // out of the ten and more that were claimed.
    EXPECT_NEAR(glm::distance(Where(A), from), allowance.walkSpeed + allowance.pushSlack, 0.01f);
    EXPECT_THAT(Send(A, KillOf(B)), IsEmpty()) << "from across the map";

    // At full speed, and with samples that arrive in bunches, the duck walks the rest of the way.
    const Vec2 direction = glm::normalize(to - Where(A));
    const float left = glm::distance(Where(A), to);
    const int steps = static_cast<int>(left / 0.4f);
    // Each round lasts half a second and brings five samples, four of them at once: 5 * 0.4 = 2
    // units, just the full speed of 4 a second. About 5.25 units are left, so 13 steps are taken
    // and the duck ends well within half a unit.
    for (int i = 0; i < steps; i += 5) {
        Walk(A, direction * 0.4f, 1, 0.5);
        for (int j = 1; j < 5 && i + j < steps; ++j) Walk(A, direction * 0.4f, 1, 0);
    }
    EXPECT_LT(glm::distance(Where(A), to), 0.5f);
    EXPECT_THAT(Send(A, KillOf(B)), ElementsAre(SyncKill));

    // A goose who jumps onto the body is still where it stood, and so is one who jumps to the button.
    match->Place(D, from);
    Wait(2);
    match->Move(D, to, 0);
    // A refusal is answered with the same code as a report that is taken, so it is the state that
    // tells the two apart.
    EXPECT_THAT(Send(D, With(SyncReportDeadBody, B)), ElementsAre(SyncReportDeadBody));
    EXPECT_FALSE(State().InMeeting());
    // The vent farthest from the button serves as the start, so that a jump cut to the allowance
    // cannot come within the button's reach.
    const auto farthest = std::ranges::max(
        arena.vents, {}, [&](const Arena::Vent& vent) { return glm::distance(vent.exit, arena.emergencyButton); });
    match->Place(D, farthest.exit);
    Wait(2);
    match->Move(D, arena.emergencyButton, 0);
    EXPECT_THAT(Send(D, Packet(SyncEmergency)), ElementsAre(SyncEmergency));
    EXPECT_FALSE(State().InMeeting());
    // C has stood beside the body from the beginning, so the same report now opens the meeting.
    EXPECT_THAT(Send(C, With(SyncReportDeadBody, B)), ElementsAre(SyncReportDeadBody));
    EXPECT_TRUE(State().InMeeting());
}

TEST_F(MovementTest, TheHostsSettingsSayHowFarASampleMayGoAndHowFarARangeReaches) {
    struct Case {
        const char* setting;
        const char* value;
        float jump; ///< From a standstill, as far as a burst of walking and the push slack reach.
        bool killsAtOneUnitBeyondRange;
    };
    // clang-format off
    const Case cases[] = {
        {"",                 "",    4 + 1,     true}, // the defaults
        {"walkSpeed",        "8",   8 + 1,     true},
        {"moveBurstSeconds", "3",   3 * 4 + 1, true},
        {"pushSlack",        "0",   4,         true},
        {"rangeSlack",       "0.5", 4 + 1,     false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        engine::Settings settings;
        if (*c.setting) settings.Set(c.setting, c.value);
        ServerLimits limits;
        limits.Read(settings);
        // Must come before `Start`, which copies the allowance into the new match.
        allowance = limits;

        Start("Duck");
        const Vec2 from = arena.emergencyButton;
        match->Place(A, from);
        // Longer than the longest burst in the table, so the allowance is full when the jump is
        // made.
        Wait(5);
        match->Move(A, from + Vec2{50, 0}, 0);
        EXPECT_NEAR(glm::distance(Where(A), from), c.jump, 0.01f);

        // Measured from where the match holds A, not from where A claimed to be. One unit beyond
        // the range is covered by the default range slack and not by 0.5.
        match->Place(B, Where(A) + Vec2{MatchRules::kKillRange + 1, 0});
        EXPECT_EQ(Send(A, KillOf(B)) == std::vector{SyncKill}, c.killsAtOneUnitBeyondRange);
    }
}

TEST_F(MovementTest, VentsCarryADuckAndASprintCarriesAHider) {
    Start("Duck");
    const Arena::Vent& vent = arena.vents.at(0);
    const Vec2 linked = arena.vents.at(vent.links.at(0)).exit;
    for (const PlayerId id : {A, B}) {
        match->Place(id, vent.exit);
        Wait(2);
        // The three samples come without any time between them, so only a ride can explain the
        // whole way. The goose B sends the same ones and is held back.
        match->Move(id, vent.exit, StatusBit::kInVent);
        match->Move(id, (vent.exit + linked) / 2.0f, StatusBit::kInVent);
        match->Move(id, linked, StatusBit::kInVent);
        const bool duck = id == A;
        EXPECT_EQ(Where(id) == linked, duck) << "only a duck rides the vents";
    }
    match->Move(A, linked + Vec2{30, 0}, StatusBit::kInVent);
    EXPECT_LT(glm::distance(Where(A), linked), 6) << "a vent leads only to those it is linked with";

    for (const GameMode mode : {GameMode::Classic, GameMode::Rariredo}) {
        Start("Duck", mode);
        // A sprint's length and a second's walk on top: taken whole from a hider, cut for a goose
        // of the classic game.
        const Vec2 sprinted = Where(B) + Vec2{Movement::kSprintStep + 4, 0};
        Wait(2);
        match->Move(B, sprinted, StatusBit::kMoving);
        EXPECT_EQ(Where(B) == sprinted, mode == GameMode::Rariredo);
    }
}

TEST_F(MovementTest, NobodyInAVentIsKilledOrSwallowedAndNoGhostHidesInOne) {
    Start("Duck,Sheriff,Zavodar,Duck");
    const Vec2 vent = arena.vents.at(0).exit;
    for (const PlayerId id : {A, B, C, D}) match->Place(id, vent);
    Wait(2);
    match->Move(A, vent, StatusBit::kInVent);
    ASSERT_TRUE(State().Find(A)->InVent());
    EXPECT_THAT(Send(B, KillOf(A)), IsEmpty());
    EXPECT_THAT(Send(C, With(SyncZavodarKill, A)), IsEmpty());

    // The same swallowing succeeds once A is out, which shows that the vent was all that prevented
    // it.
    match->Move(A, vent, 0);
    EXPECT_THAT(Send(C, With(SyncZavodarKill, A)), ElementsAre(SyncZavodarKill));
    EXPECT_EQ(State().Find(A)->swallowedBy, C);

    EXPECT_THAT(Send(B, KillOf(D)), ElementsAre(SyncKill));
    // D is a duck but dead, and the vent bit of a ghost is ignored.
    match->Move(D, vent, StatusBit::kInVent);
    EXPECT_FALSE(State().Find(D)->InVent());
}

TEST_F(MovementTest, ASeekerWaitsWhereItStartedUntilTheHideTimeIsUp) {
    Start("Searcher", GameMode::Rariredo);
    const auto [from, to] = OpenLine(2);
    for (const PlayerId id : {A, B}) match->Place(id, from);
    Wait(1);
    const Vec2 step = glm::normalize(to - from) * 0.3f;
    // Both take the same small step from the same place, so the difference lies in the role alone.
    Walk(A, step, 1);
    Walk(B, step, 1);
    EXPECT_EQ(Where(A), from) << "blindfolded";
    EXPECT_EQ(Where(B), from + step);

    // `Start` has used up part of the hiding time, hence the subtraction. The seeker is let go
    // `kTimeSlack` before the full time.
    Wait(Referee::kSeekingBegins - State().PhaseTime() - kTimeSlack);
    Walk(A, step, 1);
    EXPECT_EQ(Where(A), from + step);
}

/// The feet on either side of a wall or door `area`, a step apart across its thinnest side, both where feet can stand.
std::optional<std::pair<Vec2, Vec2>> Across(const Navigator& navigator, const engine::Rect& area) {
    const Vec2 size = area.Size();
    // Half the thickness and 0.6 more, so that the feet are clear of the edge on both sides. For a
    // wall 0.8 thick that is 1.0 each way, a step of 2.
    const Vec2 across = size.x < size.y ? Vec2{size.x / 2 + 0.6f, 0} : Vec2{0, size.y / 2 + 0.6f};
    const Vec2 from = area.Centre() - across, to = area.Centre() + across;
    // A step is at most 4 units this way, which fits the 5 a rested player has by default; areas
    // thicker than 2.8 are passed over. A line from a point to itself asks whether feet can stand
    // there.
    if (glm::length(across) > 2 || !navigator.CanWalkStraight(from, from) || !navigator.CanWalkStraight(to, to))
        return std::nullopt;
    return std::pair{from, to};
}

TEST_F(MovementTest, AWallOrAShutDoorStopsAStepThatAWalkOrAPushWouldNotMake) {
    Start("Duck");
    const Navigator navigator(arena);
    std::optional<std::pair<Vec2, Vec2>> wall, door;
    int32_t doorId = 0;
    for (const engine::Rect& area : arena.walls) {
        if (!wall) wall = Across(navigator, area);
    }
    for (const Arena::Door& shut : arena.doors) {
        // Tested before the next door is tried, so `doorId` stays that of the door found.
        if (door) break;
        door = Across(navigator, shut.area);
        doorId = shut.id;
    }
    ASSERT_TRUE(wall && door);

    EXPECT_FALSE(StepAcross(B, *wall)) << "through a wall";
    // The open door is crossed first, to show that the later refusal comes from its being shut.
    EXPECT_TRUE(StepAcross(B, *door)) << "through an open door";
    EXPECT_THAT(Send(A, With(SyncDoor, doorId)), ElementsAre(SyncDoor));
    Wait(1);
    EXPECT_FALSE(StepAcross(B, *door)) << "through a shut door";
    EXPECT_LT(glm::distance(Where(B) - Arena::kFigureCentre, door->first), 1) << "stopped at it";

    // Brings C within A's reach, so that C can then try the same wall as a ghost.
    match->Place(C, Where(A));
    ASSERT_THAT(Send(A, KillOf(C)), ElementsAre(SyncKill));
    EXPECT_TRUE(StepAcross(C, *wall)) << "a ghost";
}

TEST_F(MovementTest, AnAirlockLetsFeetThroughOnlyWhileSomeClientMayHaveItOpen) {
    arena = Arena::Load(E_MapType::Planet);
    Start("Duck");
    const Navigator navigator(arena);
    std::optional<std::pair<Vec2, Vec2>> sides;
    // The search stops at the first airlock that can be stepped across, and so leaves its two
    // sides in `sides`.
    const auto airlock = std::ranges::find_if(arena.airlocks, [&](const Arena::Door& door) {
        sides = Across(navigator, door.area);
        return sides.has_value();
    });
    ASSERT_NE(airlock, arena.airlocks.end());

    // A pad in the room behind the airlock, other than the airlock's own, where somebody must
    // stand for a cleaning to be asked for.
    const auto inside = std::ranges::find_if(
        arena.pads, [&](const Arena::Pad& pad) { return !pad.airlock && pad.room == airlock->room; });
    ASSERT_NE(inside, arena.pads.end());

    // Comes before the first `StepAcross`, which leaves B beside the airlock; from then on there
    // is somebody for whom C may ask.
    EXPECT_THAT(Send(C, With(SyncOpenTheDoor, airlock->id)), IsEmpty()) << "with nobody at it";
    EXPECT_THAT(Send(C, With(SyncEnterCleanRoom, airlock->room)), IsEmpty()) << "with nobody in the room";
    EXPECT_FALSE(StepAcross(B, *sides)) << "shut until somebody asks";
    // Each client asks for whoever it sees on a pad, so the asker may stand anywhere.
    EXPECT_THAT(Send(C, With(SyncOpenTheDoor, airlock->id)), ElementsAre(SyncOpenTheDoor));
    EXPECT_TRUE(StepAcross(B, *sides)) << "asked to open";
    // `StepAcross` rests two seconds before its step, so the airlock is tried two seconds after
    // the request and again at seven.
    Wait(3);
    EXPECT_FALSE(StepAcross(B, *sides)) << "shut again";
    match->Place(D, inside->area.Centre() + Arena::kFigureCentre);
    EXPECT_THAT(Send(C, With(SyncEnterCleanRoom, airlock->room)), ElementsAre(SyncEnterCleanRoom));
    EXPECT_TRUE(StepAcross(B, *sides)) << "a cleaning of its room may open it";
    Wait(5);
    EXPECT_FALSE(StepAcross(B, *sides)) << "once the cleaning and the opening are over";

    EXPECT_THAT(Send(C, With(SyncOpenTheDoor, 99)), IsEmpty()) << "no such airlock";
    EXPECT_THAT(Send(C, With(SyncEnterCleanRoom, 99)), IsEmpty()) << "no such clean room";
}

TEST_F(MovementTest, TheCamerasLightUpForOneAtTheirConsoleAndGoOutForAnyone) {
    Start("Duck");
    // Switching the cameras on needs a player at the console, while C may switch them off from the
    // far side of the map.
    EXPECT_THAT(Send(B, With(SyncMonitoron, uint8_t{1})), IsEmpty()) << "away from the console";
    match->Place(B, arena.cameraConsoles.at(0));
    EXPECT_THAT(Send(B, With(SyncMonitoron, uint8_t{1})), ElementsAre(SyncMonitoron));
    EXPECT_THAT(Send(C, With(SyncMonitoron, uint8_t{0})), ElementsAre(SyncMonitoron));
}

TEST_F(MovementTest, InTheWaitingRoomPeopleStartWhereTheirClientsPutThemAndItsWallsHoldThem) {
    Navigator room(Arena::LoadWaitingRoom());
    // The match and the routes below work on the same map, so a walk that the navigator finds must
    // be one that the match accepts.
    const Arena& waitingRoom = room.GetArena();
    match.emplace(MatchSetup{.allowance = allowance, .wardrobe = kWardrobe}, arena, &waitingRoom);
    for (PlayerId id = A; id <= C; ++id) match->Join({.id = id});
    EXPECT_EQ(Where(B), waitingRoom.Spawn(1)) << "each at the spawn point of its seat";
    Wait(1);

    // Honest walks, at a walk's speed, from one spawn point to each of the others, are never cut short.
    float farthestCut = 0;
    // A joined first and already stands at the spawn point of seat 0, so the walks begin with seat
    // 1 and each goes on from the last.
    for (int seat = 1; seat < engine::Count(waitingRoom.spawns); ++seat) {
        const Vec2 goal = waitingRoom.Spawn(seat) - Arena::kFigureCentre;
        std::vector<Vec2> corners = room.Route(Where(A) - Arena::kFigureCentre, goal);
        // The next corner is at the back of the list. `feet` follows the client's own course and
        // is never set back to where the match has A, so each cut shows up in `farthestCut`.
        for (Vec2 feet = Where(A) - Arena::kFigureCentre; !corners.empty();) {
            feet = engine::MoveTowards(feet, corners.back(), MatchRules::kMoveSpeed * 0.1f);
            // The exact comparison works because the last step ends on the corner itself; if it
            // could stop short or overshoot, the loop would not end.
            if (feet == corners.back()) corners.pop_back();
            match->AdvanceTo(State().now + 0.1);
            match->Move(A, feet + Arena::kFigureCentre, StatusBit::kMoving);
            farthestCut = std::max(farthestCut, glm::distance(Where(A), feet + Arena::kFigureCentre));
        }
        EXPECT_LT(glm::distance(Where(A), waitingRoom.Spawn(seat)), 0.01f) << seat;
    }
    EXPECT_LT(farthestCut, 0.001f);

    // A straight walk out through the room's wall stops at it, and the other players stay where they stood.
    const engine::Rect& floor = waitingRoom.floors.at(0);
    // Forty steps of a unit in four seconds, far faster than a walk, and at the end of them B must
    // still be within half a unit of the floor.
    Walk(B, {0, -1}, 40);
    EXPECT_TRUE(floor.Grown(0.5f).Contains(Where(B) - Arena::kFigureCentre)) << "still in the room";
    EXPECT_EQ(Where(C), waitingRoom.Spawn(2));
}

TEST_F(MovementTest, WhereverTheServerPutsPeopleTheOthersAreToldAlthoughTheyStandStill) {
    // Each client puts its own player at the start and at the table, and the sample it sends of that is dropped as
    // sent from before: those who do not move would go on standing, in the others' games, where they stood before.
    const auto expectAllAtTheirSpawns = [&](const char* when) {
        std::vector<PlayerId> moved = match->TakeMoved();
        // Sorted because the order in which the moved players are listed does not matter here.
        std::ranges::sort(moved);
        EXPECT_THAT(moved, ElementsAre(A, B, C, D, E, F)) << when;
        for (PlayerId id = A; id <= F; ++id) EXPECT_EQ(Where(id), arena.Spawn(State().Find(id)->seat)) << when;
    };
    Start("Duck");
    expectAllAtTheirSpawns("at the start");

    match->Place(A, arena.emergencyButton);
    Walk(B, {0.3f, 0}, 5);
    Wait(2);
    // Drops the moves that placing A and walking B have caused, so that the next list comes from
    // the meeting alone.
    match->TakeMoved();
    EXPECT_THAT(Send(A, Packet(SyncEmergency)), ElementsAre(SyncEmergency));
    expectAllAtTheirSpawns("at the table");
}

TEST_F(MovementTest, ARideEndsOnlyAtAVent) {
    Start("Duck");
    const Arena::Vent& vent = arena.vents.at(0);
    const Vec2 linked = arena.vents.at(vent.links.at(0)).exit;
    const Vec2 halfWay = (vent.exit + linked) / 2.0f;
    // Sends `stops` as samples inside the vent and `out` as the one that leaves it, and returns
    // where the match then has A. It starts over from the first vent each time, so the rides do
    // not influence each other.
    const auto ride = [&](std::initializer_list<Vec2> stops, Vec2 out) {
        match->Place(A, vent.exit);
        Wait(2);
        for (const Vec2& stop : stops) match->Move(A, stop, StatusBit::kInVent);
        match->Move(A, out, 0);
        return Where(A);
    };
    EXPECT_EQ(ride({vent.exit, halfWay}, linked), linked) << "the sample at the end was missed";
    EXPECT_EQ(ride({vent.exit}, vent.exit), vent.exit);
    // Leaving half way is not accepted: A ends near one of the two vents, no more than the
    // allowance of 5 units from it.
    const Vec2 leftHalfWay = ride({vent.exit, halfWay}, halfWay);
    EXPECT_GT(glm::distance(leftHalfWay, halfWay), 1);
    EXPECT_LE(std::min(glm::distance(leftHalfWay, vent.exit), glm::distance(leftHalfWay, linked)),
              allowance.walkSpeed + allowance.pushSlack + 0.01f)
        << "no further than a walk from the vent's end";

    // A is beside no vent now, so the bit is dropped although A is a duck.
    match->Move(A, Where(A) + Vec2{1, 0}, StatusBit::kInVent);
    EXPECT_EQ(State().StatusBits(*State().Find(A)) & StatusBit::kInVent, 0) << "in no vent";
}

TEST_F(MatchTest, RariredoEndsByTheClockOrWithAnEmptySide) {
    Start("Searcher", GameMode::Rariredo);
    EXPECT_THAT(Send(A, KillOf(B)), IsEmpty()) << "while the others hide";
    // The map offers three disguises, so 2 is the last valid index. The wearer is not told of its
    // own change.
    Send(B, With(SyncWuKong, int16_t{2}));
    ExpectEvent(0, B, With(SyncWuKong, int16_t{2}), ChannelType::ExceptMe);
    Wait(10);
    EXPECT_THAT(Send(B, KillOf(C)), IsEmpty());
    // Five kills with no wait between them, as a seeker has no cooldown between catches. The
    // hiders caught are marked as failed and not as dead.
    for (PlayerId id = B; id <= F; ++id) Send(A, KillOf(id));
    EXPECT_EQ(State().StatusBits(*State().Find(B)), StatusBit::kFail);
    ExpectOutcome(GameResult::SeekersWon, GameEndReason::HidersGone);

    Start("Searcher", GameMode::Rariredo);
    Wait(10);
    // A seeker's kill of itself is taken, and without a seeker left the hiders win at once.
    Send(A, KillOf(A));
    ExpectOutcome(GameResult::HidersWon, GameEndReason::SeekersGone);

    Start("Searcher", GameMode::Rariredo);
    Send(A, With(SyncSabotage, 1001));
    EXPECT_THAT(Send(B, With(SyncFinishTask, 1001)), IsEmpty());
    // The lights come back by themselves here, as hiders cannot repair them. The waits of 11, 178
    // and 1 seconds add up to the 190 that remain after `Start`.
    EXPECT_THAT(Wait(11), ElementsAre(SyncFinishTask));
    EXPECT_THAT(Wait(178), IsEmpty());
    Wait(1);
    ExpectOutcome(GameResult::HidersWon, GameEndReason::TimeUp);
}

TEST_F(MatchTest, RariredoSkillsAreTakenOnlyFromThoseWhoMayUseThem) {
    using enum ActorSkill;
    const auto use = [&](PlayerId sender, ActorSkill skill) {
        return Send(sender, With(SyncSkill, static_cast<int16_t>(skill)));
    };
    // Two lists are tested: what a living hider may use, and the tricks left to one who has been
    // caught. `None`, which ends a skill, is accepted from both.
    Start("Searcher", GameMode::Rariredo);
    EXPECT_THAT(use(A, Decelerate), IsEmpty()) << "a seeker's circle would slow the hiders";
    EXPECT_THAT(use(B, PowerExplore), IsEmpty()) << "a living hider's scan would give the others away";
    EXPECT_THAT(use(B, Trap), IsEmpty());
    EXPECT_THAT(use(B, Hide), ElementsAre(SyncSkill));
    EXPECT_THAT(use(B, None), ElementsAre(SyncSkill));

    Wait(10);
    Send(A, KillOf(B));
    EXPECT_THAT(use(B, PowerHide), IsEmpty()) << "caught";
    for (const ActorSkill trick : {Explore, PowerExplore, Accelerate, Decelerate, Agaric, Trap, None}) {
        EXPECT_THAT(use(B, trick), ElementsAre(SyncSkill)) << static_cast<int>(trick);
    }
}

TEST_F(MatchTest, RariredoSkillsAreTakenAsOftenAsTheTablesAllowAMatchAndOnceOnTrial) {
    using enum ActorSkill;
    const auto use = [&](PlayerId sender, ActorSkill skill) {
        return Send(sender, With(SyncSkill, static_cast<int16_t>(skill))).size();
    };
    // Filled before `Start`, which copies the table into the match. The counts differ so that a
    // limit taken from the wrong entry would show.
    for (const int uses : {1, 2, 0, 3, 3, 3, 3, 3, 2})
        skills.push_back({.uses = uses}); // Explore's 0: the trial alone.
    Start("Searcher", GameMode::Rariredo);
    EXPECT_EQ(use(B, Hide), 1);
    EXPECT_EQ(use(B, PowerHide), 1);
    EXPECT_EQ(use(B, Hide), 1) << "the veil again, as the stronger one runs out";
    EXPECT_EQ(use(B, PowerHide), 1);
    EXPECT_EQ(use(B, PowerHide), 0) << "a third";

    Wait(10);
    Send(A, KillOf(B));
    for (const auto& [skill, granted] :
         {std::pair{Explore, 1}, {None, 1}, {Explore, 0}, {Trap, 1}, {None, 1}, {Trap, 1}, {None, 1}, {Trap, 0}}) {
        // `None` follows each granted skill so that a refusal comes from the count and not from a
        // skill still running. Explore is granted once in spite of its 0, and Trap twice before
        // the third is refused.
        EXPECT_EQ(use(B, skill), granted) << static_cast<int>(skill);
    }
    // One for each trap that was granted, none for the one refused.
    EXPECT_EQ(std::ssize(State().pickups), 2);
}

TEST_F(MatchTest, ARariredoSkillEndsForEverybodyOnceItsClientWouldHaveEndedIt) {
    using enum ActorSkill;
    const auto use = [&](ActorSkill skill) { return Send(B, With(SyncSkill, static_cast<int16_t>(skill))); };
    // The same terms for each skill: three seconds of casting and eight of effect.
    skills.assign(9, {.uses = 3, .releasing = 3, .lasting = 8});
    Start("Searcher", GameMode::Rariredo);
    Wait(10);
    Send(A, KillOf(B));

    use(Decelerate);
    // The match waits for the full effect and `kTimeSlack` before it steps in, so a client that
    // ends its skill on time is ahead of it. The last quarter second is split off to pin that
    // moment.
    EXPECT_THAT(Wait(8 + kTimeSlack - 0.25), IsEmpty());
    EXPECT_THAT(Wait(0.25), ElementsAre(SyncSkill));
    // Sent in B's name, so to the others it looks as if B's own client had ended the skill.
    ExpectEvent(0, B, With(SyncSkill, static_cast<int16_t>(None)));
    EXPECT_EQ(State().Find(B)->skill, None);

    use(Trap);
    Wait(3 + kTimeSlack);
    EXPECT_EQ(std::ssize(State().pickups), 1) << "laid where its casting ended";
    use(Explore);
    EXPECT_THAT(use(None), ElementsAre(SyncSkill));
    // Once the client has ended the skill, the match must not announce its end a second time.
    EXPECT_THAT(Wait(10), IsEmpty()) << "ended by its client in time";
}

} // namespace
} // namespace server
