#include "app/progress/DailyMissions.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/ports/Reporter.h"

namespace DailyMissions {
namespace {

/// Each mission's progress is the counter of its own number.
enum Mission { kLogIn, kMatches, kTasks, kWins, kMoreTasks };

constexpr int kFirstDoneFlag = 5;
constexpr int kDoneCounter = 10;
constexpr int kDailyCounters = 16;
constexpr int kAllCounters = 21;

void Add(int counter, int count) {
    LocalDB::SetTaskNum(counter, LocalDB::getTaskNum(counter) + count);
}

void ZeroFirst(int counters) {
    for (int counter = 0; counter < counters; ++counter) LocalDB::SetTaskNum(counter, 0);
}

void MarkDone(int mission) {
    LocalDB::SetTaskNum(kFirstDoneFlag + mission, 1);
    Add(kDoneCounter, 1);
    Reporter::Event(fmt::format("Task_{}Complete", mission));
}

} // namespace

std::vector<int> Goals() {
    return ListIntegers(ConfigDyncmicClient::ins.DailyMissionNumber);
}

int Progress(int mission) {
    return LocalDB::getTaskNum(mission);
}

int DoneCount() {
    return LocalDB::getTaskNum(kDoneCounter);
}

void BeginDay() {
    ZeroFirst(kDailyCounters);
    Add(kLogIn, 1);
    MarkDone(kLogIn);
}

void CountMatch(bool won, int tasksDone) {
    Add(kMatches, 1);
    Add(kWins, won ? 1 : 0);
    Add(kTasks, tasksDone);
    Add(kMoreTasks, tasksDone);
}

int Settle(std::string_view amounts) {
    std::vector<int> coupons = ListIntegers(amounts);
    coupons.resize(kCouponSteps.size());
    const std::vector<int> goals = Goals();

    int earned = 0;
    for (int mission = kMatches; mission < std::min<int>(std::ssize(goals), kCount); ++mission) {
        if (Progress(mission) < goals[mission] || LocalDB::getTaskNum(kFirstDoneFlag + mission) != 0) continue;
        MarkDone(mission);
        const auto step = std::ranges::find(kCouponSteps, DoneCount());
        if (step != kCouponSteps.end()) earned += coupons[step - kCouponSteps.begin()];
    }
    return earned;
}

void Clear() {
    ZeroFirst(kAllCounters);
}

} // namespace DailyMissions
