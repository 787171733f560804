#pragma once

#include "core/Prelude.h"

// Small decorative motions, each added to the object that it moves.

/// Springs up from small whenever its object is shown.
class PopIn : public Component {
private:
    void OnEnable() override;
};

/// Turns steadily, as the rays behind a prize do.
class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond = -20) : speed_(degreesPerSecond) {}

private:
    void Update() override;

    float speed_;
};

/// Rocks about its pivot.
class Sway : public Component {
public:
    Sway(float degrees, float period) : degrees_(degrees), period_(period) {}

private:
    void Update() override;

    float degrees_, period_;
};
