#pragma once

/// The limits that start afresh with each calendar day of the device. Each does nothing on a day it has seen.
namespace DailyReset {

void ResetFreeGold();
/// The pass, purchase limits, pop-up chances, missions, coupon videos, the ghost card's price and a pet trial.
void ResetCounters();

} // namespace DailyReset
