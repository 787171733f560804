/*
 * Owns a uniquely named folder under the system's temporary path, from construction to
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quillmoor-XXXXXX";
        // `mkdtemp` writes the chosen name over the X's, so `pattern` is the real path only after
        // this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code doesn't throw for a failed removal.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
