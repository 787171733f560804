#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/util/FloatRange.h"
#include "engine/widgets/Graphic.h"

/// A trace that scrolls to the left: a sine, drowned in as much noise as `NoiseLevel` says.
class RadioWaveBehaviour final : public engine::Graphic {
public:
    void Draw(engine::Painter& painter, Color inherited) override;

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
};
