/*
 * Counts and logs what guarded work throws, and brackets each step with a pair of hooks. `Guard`
 * begins the step, reports from inside its catch block, then ends the step with the outcome. The
 * hooks run only on the thread that installed them; guarded work on other threads is still caught
 * and counted, without a step scope.
 */
#include "engine/scene/ErrorBoundary.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include <cxxabi.h>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

std::atomic<int> caught = 0;
struct Steps {
    std::atomic<void (*)()> begin = nullptr;
    std::atomic<void (*)(bool)> end = nullptr;
    std::atomic<std::thread::id> thread;
};

/// Made on first use, as the progress store sets it while the program's statics are made; for the process.
Steps& StepsOfThisProcess() {
    static Steps steps;
    return steps;
}

std::string DescribeCurrent() {
    // Rethrows the exception in flight to learn its type, so it must be called while one is being
    // handled; otherwise `throw` terminates the program.
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void ErrorBoundary::ReportCurrent(std::string_view where, const std::type_info* who) {
    ++caught;
    Log::Error("Caught in {}{}: {}", where, who ? " of " + TypeName(*who) : "", DescribeCurrent());
}

void ErrorBoundary::Report(std::string_view where, std::string_view what) {
    ++caught;
    Log::Error("Caught in {}: {}", where, what);
}

int ErrorBoundary::Count() {
    return caught;
}

void ErrorBoundary::SetStepScope(StepScope scope) {
    Steps& steps = StepsOfThisProcess();
    // Stored before the hooks, so that a thread which sees a first hook also sees whose it is.
    steps.thread = std::this_thread::get_id();
    steps.begin = scope.begin;
    steps.end = scope.end;
}

void ErrorBoundary::BeginStep() {
    const Steps& steps = StepsOfThisProcess();
    if (const auto begin = steps.begin.load(); begin && steps.thread.load() == std::this_thread::get_id()) begin();
}

void ErrorBoundary::EndStep(bool threw) noexcept {
    const Steps& steps = StepsOfThisProcess();
    const auto end = steps.end.load();
    if (!end || steps.thread.load() != std::this_thread::get_id()) return;
    // An exception leaving this `noexcept` function would end the process, so a throwing hook is
    // reported instead.
    try {
        end(threw);
    } catch (...) {
        ReportCurrent("the end of a step");
    }
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `free`. On failure it is null and the
    // raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the pointer's star: "engine::Shop*" becomes "engine::Shop".
    name.pop_back();
    throw std::logic_error(fmt::format("Used an empty Ref<{}>", name));
}

} // namespace engine
