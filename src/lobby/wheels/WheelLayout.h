#pragma once

#include <string_view>

#include "core/kit/Node.h"

/// Where a wheel's pointer stands, as an angle on its face at rest.
inline constexpr float kWheelPointerAngle = 90;

/// A prize wheel on its stand, whose pointer clicks as it turns. The result is the face, which is what turns.
Node BuildPrizeWheel(Node parent, std::string_view face, Vec2 at);
/// An upright place for a prize, in the wedge whose middle lies at `degrees`.
Node BuildWedge(Node face, std::string name, float degrees);
/// The "Amount" of a wedge's prize, `out` from its middle towards the rim. It never stands upside down.
Widget<Label> BuildWedgeAmount(Node wedge, float out);
