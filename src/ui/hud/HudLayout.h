#pragma once

#include "core/kit/HudPlaces.h"
#include "core/kit/Node.h"

/// A round action button with its caption, at one of the `HudPlaces`.
Widget<Button> BuildAction(Node parent, std::string name, std::string_view face, std::string caption, Vec2 at);

/// All that lies over the map while it is played: the joystick, the buttons, the status, the top bar and the coach.
void BuildHud(Node parent);
