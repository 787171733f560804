#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

/// The analytics service. Each call appends a line of JSON to a file in the data folder; nothing leaves the machine.
/// A line that cannot be written is dropped.
namespace Analytics {

/// A file that has reached this size replaces the one older file that is kept.
inline constexpr uintmax_t kMaxFileBytes = 256 * 1024;
std::filesystem::path File();

/// The key is never written anywhere.
void Start(std::string_view appKey, std::string_view channel);
/// Repeats each line in the log: in full, or only its kind when encrypted.
void SetLogEnabled(bool enabled);
void SetLogEncrypted(bool encrypted);

/// An empty label is left out.
void Event(std::string_view id, std::string_view label = {});
void SetUserLevel(int level);
void UseItem(std::string_view item, int count, double price);
void StartLevel(std::string_view level);
void FinishLevel(std::string_view level);
void FailLevel(std::string_view level);
void ProfileSignIn(std::string_view user, std::string_view provider = {});
void ProfileSignOff();

void Pause();
void Resume();
void EndProcess();

} // namespace Analytics
