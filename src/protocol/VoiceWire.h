#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the voice relay and its clients agree on, besides the messages of Voice.proto.

namespace protocol {

/// The application id is shared by both ends. The secret is the server's alone: it draws one when none is set.
inline constexpr char kVoiceAppIdSetting[] = "voiceAppId";
inline constexpr char kVoiceSecretSetting[] = "voiceSecret";

inline constexpr int kVoiceFramesPerSecond = 50;
inline constexpr size_t kMaxVoiceFrameBytes = 200;
inline constexpr int kMaxClipFrames = 30 * kVoiceFramesPerSecond;
/// Leaves room in a frame for the rest of an upload.
inline constexpr size_t kMaxClipBytes = 64'000;

/// How a voice request ended.
enum class VoiceResult : int32_t {
    Ok = 0,
    Refused = 1, ///< A bad authentication buffer, or a user who has no seat in that match.
    NoSuchFile = 2,
    BadFile = 3,
    // The rest never travel.
    Unreachable = 4,
    Cancelled = 5,
    NoMicrophone = 6,
    Busy = 7,
    BadArgument = 8,
};

/// Who claims to speak, and where.
struct VoiceIdentity {
    std::string appId;
    std::string roomId; ///< Empty for voice messages.
    std::string userId;
    std::string ticket;    ///< What the gate drew at the user's login.
    uint64_t sequence = 0; ///< Counts a login's room entries, from 1, so that an overheard one cannot be sent again.
    int64_t time =
        0; ///< The server's Unix milliseconds as the user's client knew them, so that one held back goes stale.
};

/// The identity, signed. The key itself is not in it.
std::string BuildAuthBuffer(const VoiceIdentity& identity, std::string_view key);
/// None unless it was signed with `key`. An empty key accepts nothing.
std::optional<VoiceIdentity> CheckAuthBuffer(const std::string& buffer, std::string_view key);

/// The key of one user, 16 letters and digits, which the gate hands to that user at login. Without `secret` nobody can
/// make it, so a player cannot sign for another.
std::string VoiceKeyOf(std::string_view secret, std::string_view userId);
/// None unless it was signed with the key of the user that it names.
std::optional<VoiceIdentity> CheckUserAuthBuffer(const std::string& buffer, std::string_view secret);

/// A voice message's id at the relay: its sender's user id, then what the relay drew for it. A receiver takes a message
/// only from the player whom its id names, so that nobody can pass another's message off as their own.
std::string ClipIdOf(std::string_view userId, std::string_view drawn);
bool IsClipOf(std::string_view fileId, std::string_view userId);

} // namespace protocol
