#pragma once

#include "core/Prelude.h"

class Actor;
class ActorAvatarView;

/// One dressed player with their name, as the role reveal lines them up.
class ComponentEnd : public Component {
public:
    Ref<Label> nameTxt;
    Ref<ActorAvatarView> actorAvatarView;

    void UpdateView(const Ref<Actor>& actor);
};
