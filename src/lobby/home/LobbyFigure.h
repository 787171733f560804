#pragma once

#include <array>

#include "core/Prelude.h"

class ActorAvatarView;

/// The player's goose on the lobby's lawn. It wears whatever is chosen, whichever screen or trial changed that.
class LobbyFigure : public Component {
public:
    Ref<ActorAvatarView> avatar;

    void Honk();

private:
    void OnEnable() override { Dress(); }
    void Update() override { Dress(); }
    void Dress();

    std::array<int, 4> worn_{-1};
};
