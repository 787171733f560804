#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

namespace {

/// Writes the temporary file, made with `mode`, and renames it over `file`.
void WriteThrough(const fs::path& file, std::string_view contents, mode_t mode) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());

    // One left by a process that was killed could carry other permissions.
    std::error_code error;
    fs::remove(temporary, error);
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    bool written = descriptor >= 0;
    for (size_t done = 0; written && done < contents.size();) {
        const ssize_t wrote = write(descriptor, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        written = wrote > 0;
        done += written ? static_cast<size_t>(wrote) : 0;
    }
    if (descriptor >= 0 && close(descriptor) != 0) written = false;

    if (written) fs::rename(temporary, file, error);
    if (written && !error) return;
    fs::remove(temporary, error);
    throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

} // namespace

void WriteFile(const fs::path& file, std::string_view contents) {
    WriteThrough(file, contents, 0666);
}

void WriteSecretFile(const fs::path& file, std::string_view contents) {
    WriteThrough(file, contents, 0600);
}

namespace {

fs::path FreeNameBeside(const fs::path& file, std::string_view tag) {
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.{}{}", file.string(), tag, number);
        if (!fs::exists(aside, error)) return aside;
    }
}

} // namespace

bool MoveAside(const fs::path& file) {
    std::error_code error;
    fs::rename(file, FreeNameBeside(file, "unreadable"), error);
    return !error;
}

bool KeepAside(const fs::path& file, std::string_view contents) {
    try {
        WriteFile(FreeNameBeside(file, "damaged"), contents);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::optional<fs::path> PathInside(const fs::path& root, std::string_view relative) {
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." || relative.find('\0') != relative.npos)
        return std::nullopt;
    return root / path;
}

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const fs::path& AssetRoot() {
    static const fs::path root = ProgramFolder().parent_path() / "assets";
    return root;
}

} // namespace engine
