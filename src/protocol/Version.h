#pragma once

namespace protocol {

/// The realm admits only clients that speak this version.
inline constexpr float kVersion = 1.02f;
/// The realm's `result` for any other.
inline constexpr int kVersionRefused = -1;
/// The realm's `result` for a device that it does not know while it has no room to store a new account.
inline constexpr int kNoRoomForNewAccounts = -4;

/// The settings that client and server must agree on.
inline constexpr char kRealmPasswordSetting[] = "realmPassword";
inline constexpr char kPlaceholderNameSetting[] = "placeholderName";

} // namespace protocol
