/*
 * Writes a text report when a fatal signal or an uncaught exception ends the process. `Start`
 * settles the report's path while allocating is still allowed, and `EnableExceptionHandler` hooks
 * the signals and the terminate handler, which both end in `Report`. `Start` has to come first:
 * until it has run the path is empty, and `Report` can open nothing. `SetDebugMode` has an effect
 * only before `Start`, where the flag is read.
 */
#include "platform/analytics/CrashReports.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <exception>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr size_t kKeptReports = 10;
constexpr int kMaxFrames = 128;

struct FatalSignal {
    int number;
    const char* name;
    // The action found at installation. `OnSignal` puts it back so that the signal it raises again
    // meets it.
    struct sigaction before;
};

// A signal handler may neither allocate nor lock, so all that it needs is ready beforehand. The handlers are installed
// once, and what follows is kept for the process with them.
FatalSignal fatalSignals[] = {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
                              {SIGILL, "SIGILL"},   {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"}};
char reportPath[PATH_MAX];
/// Lets the handler run when the main thread's own stack has overflowed.
char handlerStack[256 * 1024];
std::atomic_flag reported;
bool debugMode = false;
bool handlerEnabled = false;
std::terminate_handler terminateBefore = nullptr;

void Write(int file, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        if (write(file, text.data(), text.size()) < 0) return;
    }
}

/// Only the first cause is reported: an uncaught exception goes on to abort.
void Report(std::string_view cause, std::string_view detail) {
    // The flag is set and tested in one step, so of several threads that crash together one writes
    // and the others return.
    if (reported.test_and_set()) return;
    const int file = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    Write(file, {cause, detail, "\n\nStack trace:\n"});
    void* frames[kMaxFrames];
    // Writes straight to the descriptor, whereas `backtrace_symbols` would allocate its result.
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
    close(file);
    Write(STDERR_FILENO, {"Quillmoor has crashed. The report is in ", reportPath, "\n"});
}

void OnSignal(int number) {
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.number != number) continue;
        Report("Fatal signal: ", fatal.name);
        sigaction(number, &fatal.before, nullptr);
    }
    // The signal is blocked while its own handler runs, so this one waits until the handler
    // returns and then meets the restored action.
    raise(number);
}

[[noreturn]] void OnTerminate() {
    try {
        // Rethrowing is the way to reach the exception's type and text from here.
        if (const auto uncaught = std::current_exception()) std::rethrow_exception(uncaught);
        Report("Terminated without an exception", "");
    } catch (const std::exception& error) {
        Report("Uncaught exception: ", error.what());
    } catch (...) {
        Report("Uncaught exception of an unknown type", "");
    }
    if (terminateBefore) terminateBefore();
    std::abort();
}

} // namespace

std::filesystem::path CrashReports::Folder() {
    return Device::DataFolder() / "crashes";
}

void CrashReports::SetDebugMode(bool debug) {
    debugMode = debug;
}

void CrashReports::Start(std::string_view /*appId*/) {
    std::error_code ignored;
    std::filesystem::create_directories(Folder(), ignored);
    const auto earlier = FilesIn(Folder(), ".txt");
    // With 12 earlier reports the first two go, since 1 + 10 < 12 but 2 + 10 is not. Adding on the
    // left keeps the unsigned arithmetic from wrapping when there are fewer than ten.
    for (size_t i = 0; i + kKeptReports < earlier.size(); ++i) std::filesystem::remove(earlier[i], ignored);

    const auto file = Folder() / fmt::format("crash-{}-{}.txt", Time::UnixMillis(), getpid());
    // `copy` returns how many characters it wrote, at most one less than the array holds, so the
    // terminator always fits.
    reportPath[file.string().copy(reportPath, sizeof reportPath - 1)] = '\0';
    if (debugMode) Log::Info("[CrashReports] a crash would be reported in {}", file.string());
}

void CrashReports::EnableExceptionHandler() {
    // A second installation would save `OnSignal` as the earlier action, and the raised signal
    // would come back to it without end.
    if (std::exchange(handlerEnabled, true)) return;
    void* frame = nullptr;
    backtrace(&frame, 1); // The first call loads the unwinder, which allocates.

    stack_t stack{};
    sigaltstack(nullptr, &stack);
    if (stack.ss_flags & SS_DISABLE) { // A sanitizer brings its own.
        stack = {.ss_sp = handlerStack, .ss_size = sizeof handlerStack};
        // An alternate stack belongs to the thread that sets it, so this covers the calling thread
        // alone.
        sigaltstack(&stack, nullptr);
    }

    struct sigaction action{};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &action, &fatal.before);
    terminateBefore = std::set_terminate(OnTerminate);
}
