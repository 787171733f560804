#pragma once

#include <string>
#include <string_view>

/// Small values that outlive the process. A key that is absent, or holds another kind of value, reads as the fallback.
/// Changes reach the disk within a second or so, and when the game quits.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Writes the changes now.
void Save();

} // namespace engine::Preferences
