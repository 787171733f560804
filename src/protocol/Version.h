#pragma once

namespace protocol {

/// The realm admits only clients that speak this version.
inline constexpr float kVersion = 1.02f;
// The realm's `result` when it turns a login away, with its reason in the reply's `message`.
/// For a client of any other version.
inline constexpr int kVersionRefused = -1;
inline constexpr int kWrongRealmPassword = -2;
/// For a device id that is empty or too long.
inline constexpr int kBadDeviceId = -3;
/// For a device that it does not know while it has no room to store a new account.
inline constexpr int kNoRoomForNewAccounts = -4;
/// For a device that it does not know, from an address that has made its share of new accounts this hour.
inline constexpr int kTooManyNewAccounts = -5;

/// The settings that client and server must agree on.
inline constexpr char kRealmPasswordSetting[] = "realmPassword";
inline constexpr char kPlaceholderNameSetting[] = "placeholderName";

} // namespace protocol
