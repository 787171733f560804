/*
 * Marks the crash reports as started before making any call, so a repeated `InitSDK` returns at
 * once.
 */
#include "ads/analytics/BuglyDebuger.h"

#include "engine/Application.h"
#include "platform/analytics/CrashReports.h"

void BuglyDebuger::InitSDK() {
    if (std::exchange(hasInit, true)) return;
    CrashReports::SetDebugMode(false);
    CrashReports::Start(engine::Application::Setting("BuglyAppIDForAndroid"));
    CrashReports::EnableExceptionHandler();
}
