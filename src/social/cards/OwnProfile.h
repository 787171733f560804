#pragma once

#include <string>

/// Changes to what others see of the player. They hold at once: the gate does not confirm them.
namespace OwnProfile {

/// `name` is already filtered and cut.
void Rename(const std::string& name);
/// Has the lobby screen show `name`.
void TellLobby(const std::string& name);
void ChangeHead(int headIndex);

} // namespace OwnProfile
