#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"
#include "engine/scene/FirstValues.h"

/// Unix time on the device's clock and on the server's. The two agree until a server has told its time.
namespace Logic::Utils {

int64_t GetTimestampSeconds();
int GetTimestampSecondsInt();
int64_t GetTimestampMiliseconds();
double GetTimestampMilisecondsD();
/// Negative once `when` has passed.
int64_t GetLocalLeftTimeSeconds(DateTime when);

/// The last timestamp that the server sent.
inline int ServerTime = 0;
/// Seconds by which the device's clock is ahead of the server's.
inline int ServerTimeDelta = 0;
inline const engine::FirstValues serverTimeFirsts{engine::Lifetime::Runtime, ServerTime, ServerTimeDelta};

void SetCurrentServerTime(int time);
int GetServerTimestampSeconds();
/// True while the device's clock still shows the second in which the server's time arrived.
bool IsServerTimeValid();

/// The server's present, in the device's time zone.
DateTime GetServerTimeLocalDateTime();
int GetServerTimeLocalYear();
int GetServerTimeLocalMonth();
int GetServerTimeLocalDay();
int GetServerTimeLocalDayOfYear();
int GetServerTimeLocalDayOfWeek();
int GetServerTimeLocalHour();
int GetServerTimeLocalSecond();

/// Minutes, seconds and hundredths.
std::string GetTimeFormat00_00_00(float time, std::string_view split);
/// Minutes and seconds.
std::string GetTimeFormat00_00(int second, std::string_view split);

} // namespace Logic::Utils
