#pragma once

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "support/TempFolder.h"

/// A disk of its own, a few hundred kilobytes of memory, which a test fills so that writes fail there as they do on a
/// full disk. Mounting it takes the right to mount, as root has; without it `Mounted` is false.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes = 512 * 1024) : path_(folder_.Path() / "disk") {
        std::filesystem::create_directory(path_);
        const std::string size = "size=" + std::to_string(bytes);
        mounted_ = mount("quillmoor-small-disk", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Path() const { return path_; }

    /// Takes every byte that is left.
    void Fill() {
        const int file = open((path_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::string block(4096, 'x');
        for (size_t size = block.size(); size > 0; size /= 2) {
            while (write(file, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        close(file);
    }
    void Free() { std::filesystem::remove(path_ / "filler"); }

private:
    TempFolder folder_;
    std::filesystem::path path_;
    bool mounted_ = false;
};
