/*
 * Maps names to shared Files objects, loading one on request. Callers that ask for the same name
 * share one object and its cursor.
 */
#include "core/formats/FileCache.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

std::shared_ptr<Files> FileCache::AddFiles(const std::string& name, std::shared_ptr<Files> f) {
    const bool isNew = hash_.insert_or_assign(name, f).second;
    return isNew ? f : nullptr;
}

std::shared_ptr<Files> FileCache::GetFiles(const std::string& name, bool auto_add) {
    if (const auto found = hash_.find(name); found != hash_.end()) {
        // This rewinds the file for earlier holders too. AddFiles accepts a null file, hence the
        // check.
        if (found->second) found->second->ResetLines();
        return found->second;
    }
    // A failed read is not stored, so the next request tries the disk again.
    const auto file = auto_add ? Files::Create(name) : nullptr;
    return file ? AddFiles(name, file) : nullptr;
}

void FileCache::PrintCacheStatus() {
    const auto& cached = ins()->hash_;
    engine::Log::Info("FileCache: {} in Cache", cached.size());
    for (const auto& [name, file] : cached) {
        const int units = file ? engine::Utf16Length(file->GetString().value_or("")) : 0;
        engine::Log::Info("FileCache: {} Size={}", name, 2 * units);
    }
}
