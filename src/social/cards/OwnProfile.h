#pragma once

#include <string>

/// Changes to what others see of the player. They hold at once: the gate does not confirm them.
namespace OwnProfile {

/// The longest name in columns: a one-byte character takes one, any other two.
inline constexpr int kNameColumns = 12;
/// What a typed name becomes when saved: filtered, and cut to `kNameColumns`. A cut is told to the player.
std::string Fit(const std::string& typed);

/// `name` is already filtered and cut. Before the login it is only kept, for the login to send. A blank name keeps
/// the one in use.
void Rename(const std::string& name);
/// Has the lobby screen show `name`.
void TellLobby(const std::string& name);
void ChangeHead(int headIndex);

} // namespace OwnProfile
