#pragma once

#include <memory>
#include <string>

struct PetData;

/// The stored pet lent for a rewarded video: the window that lends it, the daily reset and the start of the game that
/// ends it all keep it here.
namespace PetTrialRecord {

/// The first recommended pet that the player does not own; none when the pet table lacks that one.
std::shared_ptr<PetData> Offered();
bool IsRunning();
/// Remembers the player's own pet, unless a trial already has.
void Begin(const std::string& petName);
/// Brings the player's own pet back, if a trial runs.
void End();

} // namespace PetTrialRecord
