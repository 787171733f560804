#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "protocol/MatchEnums.h"
#include "protocol/MissionType.h"
#include "protocol/VoteTally.h"
#include "server/AccountId.h"
#include "server/match/Arena.h"
#include "server/match/Role.h"

namespace server {

/// A person's account id, or a bot's number from above them all.
using PlayerId = AccountId;
inline constexpr PlayerId kNobody = kNoAccount;

struct Outfit {
    int32_t hat = 0;
    int32_t skin = 0;
    int32_t pet = 0;
};

/// One seat of a match. The rules treat people and bots alike.
struct Player {
    PlayerId id = kNobody;
    std::string name;
    Outfit outfit;
    bool isBot = false;
    int seat = 0;
    int color = 0;
    Role role;

    bool present = true;
    bool alive = true;
    PlayerId swallowedBy = kNobody;

    engine::Vec2 position;
    int32_t motionBits = 0;
    bool sampleDue = false; ///< The others have not yet been told the position or the status.
    float travelCredit = 0; ///< How far the player may yet move at once, by the rules of `Movement`.
    double creditSince = 0;
    double placedUntil = 0;  ///< Samples sent before the server placed the player are dropped until then.
    engine::Vec2 placedFrom; ///< Where the server held the player before it placed them.
    std::optional<int> vent; ///< The vent that the player hides in.

    double killReadyAt = 0;
    double skillReadyAt = 0;
    int uses = 0; ///< Of the occupation's limited deed: its kills, meals or guesses.
    bool usedThisRound = false;
    bool calledMeeting = false;
    int32_t vote = kNoVote;
    std::vector<MissionType> tasksDone;
    std::optional<int> plateHeld;
    std::optional<int16_t> disguise;
    ActorSkill skill = ActorSkill::None; ///< The one that is running.
    double skillEndsAt = 0;              ///< Of the running skill.
    std::map<ActorSkill, int> skillsUsed;
    float hinderedTo = 1; ///< Its share of full speed, after stepping on a pickup.
    double hinderedUntil = 0;

    /// Its position is the middle of its figure, or the foot of its disguise.
    engine::Vec2 Feet() const { return disguise ? position : position - Arena::kFigureCentre; }
    bool Is(ActorType side) const { return role.side == side; }
    bool Is(OccupationType occupation) const { return role.occupation == occupation; }
    bool Living() const { return present && alive; }
    /// Living and not swallowed: able to act, and to be acted on.
    bool Free() const { return Living() && swallowedBy == kNobody; }
    bool InVent() const { return (motionBits & StatusBit::kInVent) != 0; }
};

} // namespace server
