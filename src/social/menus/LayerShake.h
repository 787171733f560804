#pragma once

#include "engine/base/Math.h"

namespace ZORP {

/// An offset that swings between random points on opposite sides, and dies away.
class LayerShake {
public:
    void Start(engine::Vec2 magnitude, float frequency, float duration);
    bool IsRunning() const { return running_; }
    /// The offset `seconds` later. It is zero at the end.
    engine::Vec2 Advance(float seconds);

private:
    void AimAtFarSide();

    engine::Vec2 magnitude_, legStart_, legTarget_;
    float frequency_ = 0;
    float duration_ = 0;
    float legProgress_ = 0;
    float elapsed_ = 0;
    bool running_ = false;
};

} // namespace ZORP
