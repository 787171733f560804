#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The numbers that a match's events carry.

enum class GameMode : int32_t { Classic, Rariredo };
enum class MatchType : int32_t { None, QuickMatch, CustomRoom, JoinRoom };
enum class E_MapType : int32_t { Spaceship, Planet };

/// A player's side: geese, ducks and neutrals in Classic; hiders and seekers in Rariredo.
enum class ActorType : int32_t { None, Astronaut, Killer, Neutral, Disguiser, Searcher };

/// The Rariredo skills.
enum class ActorSkill : int32_t {
    None,
    Hide,
    PowerHide,
    Explore,
    PowerExplore,
    Accelerate,
    Decelerate,
    Sprint,
    Agaric,
    Trap,
};

namespace EnumType {

enum class OccupationType : int32_t {
    None = 0,
    NoOccupation = 1, ///< A plain goose or a plain duck.
    Imitate,
    Psychic,
    Justice,
    Sheriff,
    Dorado,
    Detective,
    Star,
    Exequy,

    EatBirdDuck = 100,
    Mute,
    Killer,
    Espionage,
    Assassin,
    Thief,
    SerialKiller,

    GoofyBird = 200,
    DuelGoofyBird,
    Dove,
    Zavodar,
    Vulture,
};

enum class KillType : int32_t { Normal, SheriffSuicide, Assassin, ZavodarKill };

} // namespace EnumType

/// The side that an occupation belongs to; `NoOccupation`, which two sides share, counts as a goose.
ActorType SideOf(EnumType::OccupationType occupation);
/// By enumerator name. `None` is no occupation that can be dealt.
std::optional<EnumType::OccupationType> ParseOccupation(std::string_view name);
/// The enumerator's name; "NoOccupation" for one that cannot be dealt.
std::string_view OccupationKey(EnumType::OccupationType occupation);

/// The game-start event's camp is the `ActorType` less this in Rariredo.
inline constexpr int32_t kRariredoCampOffset = 2;

/// `MP2C_SyncGameState.gameState`.
enum class ServerGameState : int32_t { Waiting = 1, Ready = 2, Playing = 3, Over = 4 };

/// `MP2C_MapChange.createGameMode`.
inline constexpr int32_t kCreatedByQuickMatch = 1;
inline constexpr int32_t kCreatedAsCustomRoom = 3;

/// The first byte of the game-result event. The two modes give the same numbers different meanings.
enum class GameResult : uint8_t {
    CrewWon = 1,
    DucksWon = 2,
    NeutralWon = 3,

    HidersWon = 2,
    SeekersWon = 3,
};

/// The second byte of the game-result event.
enum class GameEndReason : uint8_t {
    TasksDone = 1,
    DucksGone,
    Outnumbered,
    EmergencyExpired,
    GoofyBirdEjected,
    DuelGoofyBirdEjected,
    DoveMarkedAll,
    ZavodarPrevailed,
    VultureFed,
    TimeUp,
    HidersGone,
    SeekersGone,
};

/// The `bits` of a position sample.
namespace StatusBit {
inline constexpr int32_t kFaceRight = 1 << 0;
inline constexpr int32_t kMoving = 1 << 1;
inline constexpr int32_t kInVent = 1 << 2;
inline constexpr int32_t kDead = 1 << 3;
inline constexpr int32_t kFail = 1 << 4;
} // namespace StatusBit
