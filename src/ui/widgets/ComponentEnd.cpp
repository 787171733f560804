#include "ui/widgets/ComponentEnd.h"

#include "engine/widgets/Label.h"
#include "match/figure/ActorAvatarView.h"

void ComponentEnd::UpdateView(const Ref<Actor>&) {
    // PENDING(lobby): dress the card, once Actor has landed
}
