#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/formats/Files.h"
#include "core/singletons/Singleton.h"

/// Text files by name, each read once.
class FileCache : public Singleton<FileCache> {
public:
    /// Returns `f` when the name was new, and none when it replaced an entry.
    std::shared_ptr<Files> AddFiles(const std::string& name, std::shared_ptr<Files> f);
    /// With its cursor at the start. A file that is not cached is read only with `auto_add`.
    std::shared_ptr<Files> GetFiles(const std::string& name, bool auto_add);
    void Clear() { hash_.clear(); }

    static void PrintCacheStatus();

private:
    std::map<std::string, std::shared_ptr<Files>> hash_;
};
