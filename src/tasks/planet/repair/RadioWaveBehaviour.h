#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/util/FloatRange.h"
#include "engine/widgets/Graphic.h"

/// A trace that scrolls to the left: a sine, drowned in as much noise as `NoiseLevel` says.
class RadioWaveBehaviour final : public engine::Graphic {
public:
    void Draw(engine::Painter& painter, Color inherited) override;

    /// Takes `other`'s settings and draws its whole trace at once, at `other`'s noise, and then holds it: what the
    /// trace comes to once that noise has run across the screen.
    void Settle(const RadioWaveBehaviour& other);
    const std::vector<Vec2>& Points() const { return vecs; }

    int NumPoints = 128;
    FloatRange Width{0, 0}, Height{0, 0};
    float TickRate = 0.1f;
    int Skip = 2;        ///< New points for each tick.
    float Frequency = 5; ///< Radians for each tick.
    bool Random = false; ///< Nothing but noise.
    float NoiseLevel = 0;

private:
    void Start() override;
    void Update() override;

    float Sample(int point);

    std::vector<Vec2> vecs;
    float timer = 0;
    int Tick = 0;
    bool settled = false;
};
