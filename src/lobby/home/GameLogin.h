#pragma once

#include "core/Prelude.h"

/// The root of the lobby scene. At every load it shows the entry or return advert and opens the lobby screen.
class GameLogin : public Component {
public:
    static inline Ref<GameLogin> ins;

    /// Asks for a banner, until one has been shown.
    void TryADBanner();

private:
    void Awake() override { ins = this; }
    void Start() override;
    static void WelcomeBack();

    bool lastBanndrr = false;
};
