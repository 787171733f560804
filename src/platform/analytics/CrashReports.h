#pragma once

#include <filesystem>
#include <string_view>

/// The crash-report service. A crash leaves a text file with its cause and a stack trace in the data folder; nothing
/// leaves the machine. `c++filt` makes the trace's names readable, and `addr2line` turns its offsets into lines.
namespace CrashReports {

std::filesystem::path Folder();

/// Logs where a report would go.
void SetDebugMode(bool debug);
/// Prepares this run's report and drops all but the newest earlier ones. The id is never written anywhere.
void Start(std::string_view appId);
/// From now on a fatal signal or an uncaught exception, on any thread, writes the report before it ends the process.
void EnableExceptionHandler();

} // namespace CrashReports
