#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a player may write where others read it: a name or a line of chat. Every path that carries either applies
// these rules, so that a name reads the same in the lobby, the room and the match.

namespace server {

/// In UTF-16 units.
inline constexpr int kMaxNameLength = 24;

/// `text` as one line of at most `maxLength` UTF-16 units, cut between characters, with each control character and
/// line break as a space.
std::string OneLine(std::string_view text, int maxLength);
/// The name that `wanted` makes: one line of at most `kMaxNameLength` units, without spaces at either end. None when
/// nothing is left of it.
std::optional<std::string> UsableName(std::string_view wanted);

} // namespace server
