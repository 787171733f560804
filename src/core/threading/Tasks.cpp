/*
 * Calls stored functions behind a catch-all, so that what they throw does not reach the caller.
 */
#include "core/threading/Tasks.h"

#include <exception>

#include "engine/base/Log.h"

void RunDroppingErrors(const VoidFuncVoid& task) {
    try {
        if (task) task();
    } catch (...) {
    }
}

bool RunLoggingErrors(const char* worker, const VoidFuncVoid& job) {
    try {
        // An empty job throws std::bad_function_call here, so it is logged and counts as failed.
        job();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("[{}]:job failed: {}", worker, error.what());
    } catch (...) {
        engine::Log::Error("[{}]:job failed", worker);
    }
    return false;
}
