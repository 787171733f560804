#pragma once

#include "core/Prelude.h"

/// The pass, the two wheels, the coupon event and the suits.
/// They go over whatever opens them, and under "ReceivePanel".
void BuildActivityScreens(Node ui);
/// The same, but those that open by themselves wait in a corner.
void BuildActivityScreensAfterMatch(Node ui);
