#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// Where exceptions end: each is logged and counted, and the game goes on. It is a net for hostile input, not a way
/// to work, so an honest session leaves the count at 0.
namespace ErrorBoundary {

/// Logs and counts the exception being handled. `who` is the type whose code ran, if known.
void ReportCurrent(std::string_view where, const std::type_info* who = nullptr);
/// Logs and counts a fault found without an exception, such as a name that nothing answers to.
void Report(std::string_view where, std::string_view what);
int Count();

/// Opened and closed around each guarded step on the thread that set it, so that what one step changes can be kept
/// whole or dropped with it; `end` is told whether the step threw. The progress store sets it.
struct StepScope {
    void (*begin)() = nullptr;
    void (*end)(bool threw) = nullptr;
};
void SetStepScope(StepScope scope);
void BeginStep();
void EndStep(bool threw) noexcept;

} // namespace ErrorBoundary

/// Runs `work` inside the boundary. False when it threw.
template <class Work>
bool Guard(std::string_view where, Work&& work, const std::type_info* who = nullptr) {
    bool done = true;
    ErrorBoundary::BeginStep();
    try {
        work();
    } catch (...) {
        ErrorBoundary::ReportCurrent(where, who);
        done = false;
    }
    ErrorBoundary::EndStep(!done);
    return done;
}

/// The type's name as it is written in the code, with its namespace.
std::string TypeName(const std::type_info& type);

} // namespace engine
