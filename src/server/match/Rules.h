#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/RandomGenerator.h"
#include "server/match/MatchState.h"

// The rules of a match, one namespace and one source file for each concern. `Match` calls them.

namespace server {

/// A request whose code, length, mode and phase have been checked.
struct Call {
    MatchState& match;
    engine::RandomGenerator& random;
    Player& sender;
    /// What is passed on, when the rule passes the request on: a handler whose rules change what it says puts the
    /// request as they leave it here.
    Packet& fields;
};

// A request's handler returns whether it was granted.

namespace Lounge {
inline constexpr int kColorCount = 14; ///< The rows of the clients' colour table.
/// Whether the catalogue, which holds `wardrobe` of each piece, has the piece at `index`.
bool InCatalogue(const Outfit& wardrobe, int32_t Outfit::* piece, int32_t index);
/// The outfit with each piece that the catalogue lacks taken off.
Outfit Wearable(const Outfit& wardrobe, Outfit outfit);
/// The name that `player` may take: `wanted` as the rename rules leave it, unless another player of the match has it.
std::optional<std::string> NameFor(const MatchState& match, const Player& player, std::string_view wanted);
/// The name that a newcomer goes by: its own where `NameFor` allows it, else one that it makes unique by a number.
std::string EntryName(const MatchState& match, const Player& player);
bool Introduce(Call& call);
bool ChangeColor(Call& call);
bool ChangeHat(Call& call);
bool ChangeSkin(Call& call);
bool ChangePet(Call& call);
bool BuyGhostCard(Call& call);
bool Speak(Call& call);
} // namespace Lounge

namespace Kills {
inline constexpr double kSkillCooldown = 10;
inline constexpr int kDuelTasks = 3;
bool Kill(Call& call);
bool Guess(Call& call);
bool Swallow(Call& call);
bool EatAsDuck(Call& call);
bool EatAsVulture(Call& call);
bool Silence(Call& call);
bool StealLooks(Call& call);
/// Announces the death. The killer may be the victim.
void Slay(MatchState& match, Player& killer, Player& victim, EnumType::KillType type);
/// Without an announcement or a body, as when the clients eject a player themselves.
void MarkDead(MatchState& match, Player& victim);
} // namespace Kills

namespace Meetings {
inline constexpr double kVotingOpens = MatchRules::kMeetingSplashTime + MatchRules::kDiscussTime;
bool Report(Call& call);
bool PressButton(Call& call);
bool Chat(Call& call);
bool Vote(Call& call);
bool VotingOpen(const MatchState& match);
/// Closes the voting, or ends the meeting, when the time has come.
void Step(MatchState& match);
} // namespace Meetings

namespace Tasks {
bool Finish(Call& call);
/// The rubbish chute's emptying (0) or the rock clearer's turn (1), which a crew member's panel shows the others.
bool ShowEffect(Call& call);
/// The cameras' lights go on for everybody (1) when somebody starts watching at a camera console, and off (any other
/// value) when somebody stops.
bool WatchCameras(Call& call);
/// Whether the player stands within use of one of the stations of `type`.
bool AtStation(const MatchState& match, const Player& player, MissionType type);
/// The crew's, from 0 to 100.
int Progress(const MatchState& match);
} // namespace Tasks

namespace Sabotage {
inline constexpr double kDoorTime = 20;
bool Begin(Call& call);
bool ShutDoors(Call& call);
bool FlipSwitch(Call& call);
bool HoldPlate(Call& call);
bool SignalPlate(Call& call);
/// For a player who can no longer let go by themselves.
void DropPlate(MatchState& match, Player& player);
bool ReportRepair(MatchState& match, const Player& player, MissionType type);
bool IsSwitchboard(const MatchState& match, MissionType type);
void End(MatchState& match, PlayerId repairer);
void EverySecond(MatchState& match);
} // namespace Sabotage

namespace Skills {
bool Use(Call& call);
/// Ends each skill that has run longer than the served tables let it, as its client would have.
void Expire(MatchState& match);
/// Sets off the pickup that the player stands on, if any.
void Tread(MatchState& match, Player& player);
float SpeedFactor(const MatchState& match, const Player& player);
/// Inside somebody's scan, and not shielded from it.
bool IsDetected(const MatchState& match, const Player& hider);
} // namespace Skills

namespace Movement {
/// A sprint is one physics step at this many times the speed.
inline constexpr float kSprintFactor = 55;
inline constexpr float kSprintStep = MatchRules::kMoveSpeed * kSprintFactor * 0.02f;
/// Where a person's sample may take them: the claimed position when the rules allow the move, else as far towards it
/// as the fastest walk that `MoveAllowance` allows since the last sample reaches, and no further than the first wall,
/// piece of furniture, shut door or shut airlock that stops the living: those of the waiting room before the start. In
/// the vents a player rides only to a linked one and comes out only at one, and a seeker stays put while the hiders
/// hide. Clears the vent bit of a player who is in none.
Vec2 Admit(MatchState& match, Player& player, Vec2 claimed, int32_t& bits);
/// Whether the player stands near enough to use what is at `place`: a station or the button. Bots always do. Just
/// after the server has placed the player, the place it took them from counts too.
bool WithinUse(const MatchState& match, const Player& player, Vec2 place);
/// Whether the player stands within `range` of `place`, with the slack for positions that lag.
bool InReach(const MatchState& match, const Player& player, Vec2 place, float range);
/// Whether the player's samples are held to the rules: those of people, while the match is played, and in the
/// waiting room when the match knows it.
bool HeldToRules(const MatchState& match, const Player& player);
/// An airlock opens on every client when anybody asks, and shuts again a while after the last asking.
bool OpenAirlock(Call& call);
/// A cleaning shuts the airlocks of a clean room, then opens the one that was shut as it began.
bool CleanRoom(Call& call);
/// The server has put the player somewhere: samples already on their way from elsewhere are dropped for a moment,
/// and the others are told the new place.
void Place(MatchState& match, Player& player, Vec2 position);
} // namespace Movement

namespace Referee {
inline constexpr int kVultureMeals = 2;
inline constexpr double kSeekingBegins = MatchRules::kRevealTime + MatchRules::kHideTime;
inline constexpr double kSeekingEnds = kSeekingBegins + MatchRules::kSeekTime;
bool ClaimWin(Call& call);
std::optional<Outcome> Judge(const MatchState& match);
std::optional<Outcome> JudgeEjection(const MatchState& match, const Player& ejected);
} // namespace Referee

} // namespace server
