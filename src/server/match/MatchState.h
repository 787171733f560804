#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/MatchRules.h"
#include "protocol/Packet.h"
#include "server/ServerLimits.h"
#include "server/match/Arena.h"
#include "server/match/Player.h"

namespace server {

inline constexpr double kNever = std::numeric_limits<double>::infinity();
/// A client counts its own timers, and rounds some of them down, so its requests may come this much early.
inline constexpr double kTimeSlack = 1.5;

/// How far the positions that clients send are believed: the settings of `ServerLimits` of the same names.
struct MoveAllowance {
    MoveAllowance(const ServerLimits& limits = {});

    float walkSpeed;
    double moveBurstSeconds;
    float pushSlack;
    float rangeSlack;
};

enum class Phase {
    Waiting,
    Ready, ///< The start is certain; the ghost card is on sale.
    Playing,
    Meeting, ///< From the call to the end of the voting.
    Verdict, ///< The clients show the votes and the ejection.
    Over,
};

struct Outcome {
    GameResult result;
    GameEndReason reason;
    PlayerId winner = kNobody;
};

struct Body {
    PlayerId victim;
    PlayerId killer;
    Vec2 position;
    double since;
};

/// What the served tables allow of one of Rariredo's skills.
struct SkillTerms {
    int uses = 0;         ///< In a match.
    double releasing = 0; ///< Seconds: the casting of a pickup, or a sprint.
    double lasting = 0;   ///< Seconds: how long any other runs.
};

/// A mushroom or a trap on the floor.
struct Pickup {
    PlayerId caster;
    Vec2 position;
    MatchRules::Hindrance hindrance;
};

struct Emergency {
    MissionType type;
    double since;
    double deadline;
    uint32_t switches = 0; ///< Of the switchboard: bit i is set while switch i is on.
};

/// Something that happened where others might have seen or heard it.
struct Deed {
    enum class Kind { Kill, Meal, Accusation };
    Kind kind;
    PlayerId actor;
    PlayerId target;
    bool sure = false; ///< An accusation with "!!": the accuser says it saw the deed.
};

/// An event on its way to the clients.
struct Event {
    PlayerId envelope;
    ChannelType channel; ///< `ToUser` goes to the player in the envelope alone.
    std::string body;
    bool onlyForTheDead = false; ///< A ghost's words, which the living may not read.
    bool relayed = false;        ///< A player's request passed on as it came, by the player in the envelope.

    bool IsFor(PlayerId id) const {
        return channel == ChannelType::All || (id == envelope) == (channel == ChannelType::ToUser);
    }
};

/// Everything that a match remembers. The rule sets change it; the room and the bots only read it.
struct MatchState {
    MatchState(GameMode mode, const Arena& arena, const Arena* waitingRoom, MoveAllowance allowance, Outfit wardrobe,
               std::vector<SkillTerms> skills)
        : mode(mode),
          arena(arena),
          waitingRoom(waitingRoom),
          allowance(allowance),
          wardrobe(wardrobe),
          skills(std::move(skills)) {}

    Player* Find(PlayerId id);
    const Player* Find(PlayerId id) const;
    const Body* BodyOf(PlayerId victim) const;
    int CountLiving(ActorType side) const;
    /// The `bits` of the player's position sample. Life and death are the server's to say.
    int32_t StatusBits(const Player& player) const;
    bool Classic() const { return mode == GameMode::Classic; }
    bool InMeeting() const { return phase == Phase::Meeting || phase == Phase::Verdict; }
    double PhaseTime() const { return now - phaseSince; }
    bool ZavodarTime() const { return zavodarDeadline != kNever; }
    bool DoorShut(int32_t id) const;

    void Enter(Phase next);
    void Announce(PlayerId about, const Packet& packet);
    void Tell(PlayerId receiver, const Packet& packet);
    /// Whether `receiver` may be given the event at all.
    bool MayReceive(const Event& event, PlayerId receiver) const;

    const GameMode mode;
    const Arena& arena;
    /// Where people wait for the start, if known: its walls hold them there.
    const Arena* const waitingRoom;
    const MoveAllowance allowance;
    const Outfit wardrobe;                ///< How many hats, skins and pets the catalogue holds.
    const std::vector<SkillTerms> skills; ///< As `MatchSetup` has them.
    double now = 0;
    Phase phase = Phase::Waiting;
    double phaseSince = 0;
    std::vector<Player> players; ///< In seat order. One who leaves after the start stays, not `present`.
    std::vector<PlayerId> ghostCards;

    std::vector<Body> bodies;
    std::vector<Deed> deeds;
    std::vector<Pickup> pickups;
    double zavodarDeadline = kNever;

    std::optional<Emergency> emergency;
    std::vector<MissionType> repaired;
    double sabotageReadyAt = 0;
    std::map<int32_t, double> doorsShutUntil;
    /// Until when each airlock may stand open on some client, by its id. One that is not here is shut.
    std::map<int32_t, double> airlocksOpenUntil;

    int meetingsHeld = 0;
    PlayerId meetingCaller = kNobody;
    double buttonReadyAt = 0;

    std::optional<Outcome> outcome;
    std::vector<Event> outbox;
};

} // namespace server
