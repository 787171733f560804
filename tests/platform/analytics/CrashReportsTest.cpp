/*
 * Crashes forked copies of the game on purpose and checks what the reporter leaves on disk. The
 * child process dies inside a death test, so the parent can read the report file afterwards and
 * delete it. A second test fills the folder before the reporter starts and checks which files
 * survive.
 */
#include <csignal>
#include <thread>

#include "ads/analytics/BuglyDebuger.h"
#include "engine/base/Files.h"
#include "platform/analytics/CrashReports.h"
#include "support/RuntimeTest.h"

namespace {

using testing::HasSubstr;

[[gnu::noinline]] int Recurse(int depth) {
    // The volatile array is read after the inner call returns, so the recursion cannot become a
    // loop. At 1 KB or more a level, the stack runs out long before depth can overflow.
    volatile char frame[1024] = {};
    return depth < 0 ? 0 : Recurse(depth + 1) + frame[0];
}

class CrashReportsTest : public RuntimeTest {
protected:
    /// What is left when a forked game runs `crash`.
    std::string ReportOf(void (*crash)()) {
        const auto run = [&] {
            Spawn<BuglyDebuger>();
            Step();
            crash();
        };
        EXPECT_DEATH(run(), "The report is in");
        const auto reports = engine::FilesIn(CrashReports::Folder(), ".txt");
        EXPECT_EQ(reports.size(), 1);
        const std::string report = engine::ReadFile(reports.at(0)).value();
        // A report left here would make the next case count two files.
        remove(reports.at(0));
        return report;
    }
};

TEST_F(CrashReportsTest, EveryKindOfCrashLeavesItsCauseAndAStackTrace) {
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { std::raise(SIGSEGV); }, "Fatal signal: SIGSEGV"},
        {[] { Recurse(0); }, "Fatal signal: SIGSEGV"},
        {[] { std::abort(); }, "Fatal signal: SIGABRT"},
        {[] { std::thread([] { throw std::runtime_error("no bread"); }).join(); }, "Uncaught exception: no bread"},
    };
    for (const auto& [crash, cause] : cases) {
        const std::string report = ReportOf(crash);
        EXPECT_THAT(report, HasSubstr(cause));
        EXPECT_THAT(report, testing::ContainsRegex("Stack trace:\n(.*0x[0-9a-f]+.*\n){4}"));
    }
}

TEST_F(CrashReportsTest, OnlyTheNewestReportsAreKept) {
    // Two-digit numbers sort alike as text and as numbers, so the ten newest of 10 to 29 begin at
    // 20.
    for (int i = 10; i < 30; ++i) engine::WriteFile(CrashReports::Folder() / fmt::format("crash-{}.txt", i), "");
    CrashReports::Start("");
    const auto reports = engine::FilesIn(CrashReports::Folder(), ".txt");
    ASSERT_EQ(reports.size(), 10);
    EXPECT_EQ(reports.front().filename(), "crash-20.txt");
}

} // namespace
