/*
 * Checks the match clock, the server time, date parsing and the countdown texts and hooks. Time
 * moves only when a test runs frames or advances the clock, so exact results can be expected.
 * Server times are given as samples, and the clocks carry on from the latest one.
 */
#include <cstdlib>

#include "core/time/LogicTime.h"
#include "core/time/TimeManager.h"
#include "core/time/UtilCountDown.h"
#include "core/time/UtilTime.h"
#include "support/RuntimeTest.h"

using ClocksTest = RuntimeTest;

TEST_F(ClocksTest, TheMatchClockRunsFromTheLatestSampleAtTheAverageRate) {
    const auto manager = Spawn<TimeManager>();
    RunFor(2);
    TimeManager::SetServerTime(50);
    RunFor(10);
    // One sample gives no rate yet, so the clock stands still.
    EXPECT_EQ(TimeManager::GetServerTime(), 50);

    TimeManager::SetServerTime(60);
    RunFor(10);
    // Ten units in ten seconds make a rate of 1, so ten seconds after 60 the clock shows 70.
    EXPECT_NEAR(TimeManager::GetServerTime(), 70, manager->span + 0.02);

    TimeManager::SetServerTime(66);
    RunFor(10);
    // The rate is taken over all samples: (66 - 50) / 20 s = 0.8, and 66 + 10 * 0.8 = 74. The
    // latest pair alone would give 72.
    EXPECT_NEAR(TimeManager::GetServerTime(), 74, manager->span);

    manager->Object().DestroyNow();
    TimeManager::SetServerTime(5);
    EXPECT_EQ(TimeManager::GetServerTime(), 0);
}

TEST_F(ClocksTest, ABurstOfHeldUpSamplesCannotMakeTheMatchClockRace) {
    Spawn<TimeManager>();
    RunFor(2);
    TimeManager::SetServerTime(0);
    RunFor(1);
    TimeManager::SetServerTime(100);
    RunFor(1);
    // The samples suggest a rate of 100, which would lead to 200. The limit of 10 gives 100 + 10.
    EXPECT_NEAR(TimeManager::GetServerTime(), 110, 2) << "ten times the device's pace at most";
}

TEST_F(ClocksTest, MillisecondsKeepTheirFraction) {
    clock.Advance(0.0015);
    const double millis = Logic::Utils::GetTimestampMilisecondsD();
    EXPECT_EQ(static_cast<int64_t>(millis), Logic::Utils::GetTimestampMiliseconds());
    EXPECT_NEAR(millis - static_cast<double>(Logic::Utils::GetTimestampMiliseconds()), 0.5, 1e-3);
}

TEST_F(ClocksTest, ServerTimeFollowsTheDeviceAtAnOffsetAndInItsZone) {
    using namespace Logic::Utils;
    // POSIX zones count westwards, so -13 lies thirteen hours ahead of UTC. The change counts only
    // after tzset.
    setenv("TZ", "EAST-13", 1);
    tzset();
    // Until a server time is set, the device's own time is used.
    EXPECT_EQ(GetServerTimestampSeconds(), GetTimestampSeconds());
    EXPECT_FALSE(IsServerTimeValid());
    EXPECT_EQ(DateTime::Now().ToLongDateString(), "2026年1月2日");

    SetCurrentServerTime(GetTimestampSecondsInt() - 2 * 3600);
    EXPECT_TRUE(IsServerTimeValid());
    RunFor(5.5);
    EXPECT_FALSE(IsServerTimeValid());
    // The device shows 01:00:05 on 2 January; two hours less falls on the evening before, a
    // Thursday, hence day 4.
    EXPECT_EQ(GetServerTimeLocalDateTime().ToString(), "2026-01-01 23:00:05");
    EXPECT_EQ(GetServerTimeLocalDayOfWeek(), 4);
    // This one is measured against the device's clock: the moment passed five seconds ago. Server
    // time would leave almost two hours.
    EXPECT_EQ(GetLocalLeftTimeSeconds(DateTime(2026, 1, 2, 1, 0, 0)), -5);
}

TEST_F(ClocksTest, DatesAreParsedYearFirstAndChecked) {
    for (const char* text : {"2024-2-29", "2024/02/29 00:00:00", "2024年2月29日", "2024-02-29T00:00"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 2, 29)) << text;
    }
    for (const char* text : {"", "2023-02-29", "2024-1", "2024-1-1 24:00", "soon", "2024-1-1 0:0:0:0"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // One day and 23 hours across the leap day count as one whole day.
    EXPECT_EQ(DateTime(2024, 3, 1, 11).DaysSince(DateTime(2024, 2, 28, 12)), 1);
}

TEST_F(ClocksTest, CountdownTexts) {
    EXPECT_EQ(Logic::Utils::GetTimeFormat00_00(65, ":"), "01:05");
    EXPECT_EQ(Logic::Utils::GetTimeFormat00_00(3600, ":"), "60:00");
    EXPECT_EQ(Logic::Utils::GetTimeFormat00_00_00(75.25f, "."), "01.15.25");
    // As a float 1.15 lies slightly below its written value, and the hundredths are cut off, not
    // rounded.
    EXPECT_EQ(Logic::Utils::GetTimeFormat00_00_00(1.15f, ":"), "00:01:14");
    EXPECT_EQ(Tessel::Util::UtilTime::Format(3599), "59:59");
    // Whole days are dropped, leaving the 3661 seconds.
    EXPECT_EQ(Tessel::Util::UtilTime::Format(86400 + 3661), "01:01:01");
}

TEST_F(ClocksTest, ACountDownRunsItsHooksUntilZeroOrUntilStopped) {
    struct Recorder : Tessel::Util::UtilCountDown {
        void OnCountDownEnter() override { calls += "<"; }
        void OnCountDownStay() override { calls += std::to_string(Second); }
        void OnCountDownExit() override { calls += ">"; }
        std::string calls;
    };
    const auto counter = Spawn<Recorder>();
    counter->Second = 3;
    counter->OnCountDownStart();
    RunFor(1.5);
    // Stopping gives no exit mark and keeps the count at 2. The next start enters again and goes
    // on with 1 and 0.
    counter->OnCountDownStop();
    RunFor(3);
    counter->OnCountDownStart();
    RunFor(3);
    EXPECT_EQ(counter->calls, "<2<10>");

    counter->Second = 59;
    // This routine counts upwards instead: from 59 it passes 60 and 61 and then exits.
    counter->StartRoutine(counter->CountIEnumerator());
    RunFor(3);
    EXPECT_EQ(counter->calls, "<2<10><6061>");
}
