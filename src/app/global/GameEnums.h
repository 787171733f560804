#pragma once

#include <cstdint>

#include "protocol/MatchEnums.h"

enum class GameState : int32_t { None, GameLogin, Wait, InGame, GameOver };
/// The phase of a Rariredo round.
enum class TimeLine : int32_t { None, Hide, Seek, KillTime };

enum class PriceType : int32_t { Free, Video, Gold, Chip };
enum class EquipType : int32_t { Skin, Hat, Color, Pet };
/// The box in which a Rariredo disguise is offered.
enum class ChangeDataType : int32_t { None, Gold, Coupon };
/// A crew task, an emergency repair or a duck's sabotage.
enum class MissionBigType : int32_t { Normal, Major, Killer };

/// The first row of each cosmetics table, which stands for wearing nothing.
inline constexpr const char* kDefaultItem = "Default";
