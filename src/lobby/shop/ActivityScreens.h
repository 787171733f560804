#pragma once

#include "core/Prelude.h"

/// The pass, the two wheels, the coupon event and the suits, for the lobby and for the end of a match.
/// They go over whatever opens them, and under "ReceivePanel".
void BuildActivityScreens(Node ui);
