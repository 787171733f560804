#pragma once

#include <cstdint>

#include "engine/scene/Callback.h"

enum class LoginResult : int32_t { OK, ERROR };
enum class LoginType : int32_t { Login, ReconnectLogin };

/// The outcome of a gate login or a match entry. The number is the server's refusal, or 0.
using LoginCallBack = engine::Callback<LoginResult, LoginType, int32_t>;

/// A login or a match entry gives up after this long.
inline constexpr double kLoginSeconds = 10;
