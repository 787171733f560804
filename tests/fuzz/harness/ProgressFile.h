#pragma once

#include "app/progress/DataPersist.h"
#include "engine/base/Files.h"
#include "engine/io/Device.h"

/// The progress file of the running game, unscrambled.
namespace ProgressFile {

inline std::filesystem::path Path() {
    return std::filesystem::path(DataPersist::GetPersistPath().value()) / "quillmoor" / engine::Device::kApplicationId /
           "player.json";
}

/// With what the game has only read so far.
inline std::string Saved() {
    DataPersist::SavePlayerJson();
    return DataPersist::Xor(engine::ReadFile(Path()).value());
}

/// Puts `text` in the place of all that its folder holds, and has the game load it.
inline void Load(std::string_view text) {
    std::filesystem::remove_all(Path().parent_path());
    engine::WriteFile(Path(), DataPersist::Xor(std::string(text)));
    DataPersist::LoadPlayerJson();
}

} // namespace ProgressFile
