#pragma once

#include "core/Prelude.h"

/// Chooses the tune for the waiting room and for each mode, and holds the two that end a match.
class MatchMusic : public Component {
public:
    void PlayResult(bool won);

    Ref<AudioSource> theme, win, lose;

private:
    void Update() override;
};
