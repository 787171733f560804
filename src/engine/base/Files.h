#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a temporary file and renames it, so that a killed process leaves the old contents or the new, never a mix.
/// Makes missing folders. Throws `std::runtime_error` on failure.
void WriteFile(const std::filesystem::path& file, std::string_view contents);

/// `root / relative`, or none when `relative` is absolute or would climb out of `root`.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root, std::string_view relative);

/// The folder that holds the running program.
const std::filesystem::path& ProgramFolder();
/// The built assets, which lie beside the programs' folder whatever the working folder is.
const std::filesystem::path& AssetRoot();

} // namespace engine
