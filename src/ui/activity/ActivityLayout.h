#pragma once

#include "core/kit/Node.h"

/// A picture before turning rays, in a square of `place`'s size. The result is the picture.
Widget<Image> BuildPrizeShowcase(Node parent, std::string_view sprite, const Place& place);
