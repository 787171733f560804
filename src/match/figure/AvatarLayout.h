#pragma once

#include "core/kit/Node.h"
#include "match/figure/ActorAvatarView.h"

enum class AvatarFraming {
    Figure,   ///< From the feet to the tallest hat; 130×175 at its own size.
    WithPet,  ///< The same, with room on both sides, for the pet stands behind it; 220×175.
    Portrait, ///< Hat, head and collar, cut off at the rectangle's edge; 110×115.
};

struct AvatarLook {
    AvatarFraming framing = AvatarFraming::Figure;
    bool breathes = false;
};

/// An undressed goose of the first colour, facing right. A negative x scale turns it about.
Widget<ActorAvatarView> BuildActorAvatar(Node parent, std::string name, const Place& place,
                                         const AvatarLook& look = {});
