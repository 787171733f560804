#pragma once

#include <functional>

#include "core/bus/Payload.h"

// The kinds of function that queues and timers hold.

using VoidFuncVoid = std::function<void()>;
using VoidFuncObject = std::function<void(const Payload&)>;
using ObjectFuncVoid = std::function<Payload()>;

/// Runs a posted task, if it is set. Its poster has long gone on, so an error in it is dropped.
void RunDroppingErrors(const VoidFuncVoid& task);

/// Runs a job on a worker thread, where an escaping error would end the process. Logs the error under `worker` and
/// returns false when there was one.
bool RunLoggingErrors(const char* worker, const VoidFuncVoid& job);
