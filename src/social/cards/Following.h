#pragma once

#include <cstdint>

/// What the follow buttons do. Nothing changes on screen until the gate's push arrives.
namespace Following {

/// Refuses the player's own account with a notice.
void Start(int64_t accountId);
void AskToStop(int64_t accountId);

} // namespace Following
