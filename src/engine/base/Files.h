#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a temporary file and renames it, so that a killed process leaves the old contents or the new, never a mix.
/// Makes missing folders. Throws `std::runtime_error` on failure.
void WriteFile(const std::filesystem::path& file, std::string_view contents);
/// The same for a secret: the file is readable by its owner alone from the moment it is made.
void WriteSecretFile(const std::filesystem::path& file, std::string_view contents);

/// Renames a file that cannot be understood to a free name beside it, so that the next write does not destroy it.
/// False when that fails.
bool MoveAside(const std::filesystem::path& file);
/// Writes what a file held when it was found damaged to a free name beside it, before the file is mended in place.
/// False when that fails.
bool KeepAside(const std::filesystem::path& file, std::string_view contents);

/// The files of `folder` with that extension (".json"), in name order. A missing folder has none.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension);

/// `root / relative`, or none when `relative` is absolute or would climb out of `root`.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root, std::string_view relative);

/// The folder that holds the running program.
const std::filesystem::path& ProgramFolder();
/// The built assets, which lie beside the programs' folder whatever the working folder is.
const std::filesystem::path& AssetRoot();

} // namespace engine
