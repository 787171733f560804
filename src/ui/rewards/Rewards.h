#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

/// What the shop and the activities have in common: paying out, videos and refusals.
namespace Rewards {

/// Paid in place of a prize that the player owns already.
inline constexpr int kDuplicateGold = 30;
/// Configured chances are parts of this.
inline constexpr int kCertain = 100'000;

/// Negative to spend. Sends `GoldBuy`, with `note` when there is one.
void AddGold(int amount, std::optional<std::string_view> note = std::nullopt);
/// Negative to spend. The caller sends `CouponNum`, whose body differs between screens.
void AddCoupons(int amount);

/// Plays a rewarded video, and reports its steps as `placement` + "Request", "Play", "Close" and "Complete" unless that
/// is empty. `reward` runs even when the screen that asked has gone, so it captures only values and handles.
/// False when no video is ready.
bool OfferVideo(const std::string& placement, std::function<void()> reward, Action skipped = {}, Action closed = {});

/// Tells why a wheel or a pool does not draw. `key` is translated.
void RefuseDraw(std::string_view key);

} // namespace Rewards
