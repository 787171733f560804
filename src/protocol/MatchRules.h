#pragma once

// What the clients and the match server each count for themselves, and so must agree on. Times are seconds.

namespace MatchRules {

inline constexpr int kSeats = 10;
inline constexpr int kMinPlayers = 5;
inline constexpr int kTasksEach = 4;
inline constexpr int kChatLength = 30; ///< In UTF-16 units.

inline constexpr float kMoveSpeed = 4;
inline constexpr float kKillRange = 2;
inline constexpr float kCatchRange = 0.7f;
inline constexpr float kReportRange = 1;

inline constexpr float kReadyTime = 8;  ///< From game state 2 to the start: the ghost card is on sale.
inline constexpr float kRevealTime = 5; ///< The opening animation, then three seconds of the role.
inline constexpr float kKillCooldown = 15;

// A meeting, in order.
inline constexpr float kMeetingSplashTime = 2;
inline constexpr float kDiscussTime = 15;
inline constexpr float kVoteTime = 60;
inline constexpr float kVoteResultTime = 5;
inline constexpr float kEjectionTime = 4;
inline constexpr float kEmergencyMeetingCooldown = 15;

inline constexpr float kEmergencyTime = 40;
inline constexpr float kSabotageCooldown = 30;
inline constexpr int kSwitchCount = 5;

inline constexpr float kZavodarTime = 60;
inline constexpr int kZavodarTimePlayers = 3; ///< It starts when no more than these are alive and not swallowed.

// Rariredo, after the reveal.
inline constexpr float kHideTime = 20;
inline constexpr float kSeekTime = 180;
inline constexpr float kKillTime = 20; ///< The end of the seek time, when searching is free.
inline constexpr float kBlackoutTime = 10;

// Rariredo's skills.
inline constexpr float kNarrowSkillRange = 1.3f;
inline constexpr float kWideSkillRange = 4.3f;
inline constexpr float kSpeedPerAura = 0.15f;
inline constexpr float kPickupRadius = 0.35f;

/// What a pickup does to the player who steps on it.
struct Hindrance {
    float speedFactor = 1;
    float seconds = 0;
};
inline constexpr Hindrance kAgaric{0.5f, 3};
inline constexpr Hindrance kTrap{0, 1};

} // namespace MatchRules
