#pragma once

#include <array>
#include <string_view>
#include <vector>

/// The day's five missions, kept in the task counters of the progress store. The first is to log in.
namespace DailyMissions {

inline constexpr int kCount = 5;
/// How many missions earn each of the weekend row's two amounts of coupons.
inline constexpr std::array kCouponSteps{3, 5};

/// What each mission asks for. The configuration may list fewer or more than `kCount`.
std::vector<int> Goals();
int Progress(int mission);
int DoneCount();

void BeginDay();
void CountMatch(bool won, int tasksDone);
/// Marks the missions that have reached their goals, and answers the coupons that this earns of the list `amounts`.
int Settle(std::string_view amounts);
/// For when the missions are switched off.
void Clear();

} // namespace DailyMissions
