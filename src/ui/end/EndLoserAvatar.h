#pragma once

#include "core/Prelude.h"

class Actor;
class ActorAvatarView;

/// One player on the end screen, winner or loser, unmasked: figure, name and occupation.
class EndLoserAvatar : public Component {
public:
    void UpdateView(const Actor& actor);

    Ref<ActorAvatarView> avatarView;
    Ref<Label> Name, Career;
};

/// Stands on its position. Neighbours stand close, so every other one carries its name over its head.
Ref<EndLoserAvatar> BuildWinnerCard(Node parent, bool nameAbove);
/// For a row.
Ref<EndLoserAvatar> BuildLoserCard(Node parent);
