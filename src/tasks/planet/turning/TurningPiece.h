#pragma once

#include "core/Prelude.h"

/// A control that turns at half the rate of a pointer which circles it.
class TurningPiece : public Component {
public:
    static constexpr float kClockwiseLimit = 90;

    /// Degrees turned clockwise.
    float m_RoundValue = 0;
    bool isFinished = false;

protected:
    /// The limits are tested before a step, so the last one may pass them a little.
    void Turn(Vec2 pointer, float lowerLimit);
    void EndGesture() { m_IsFirst = true; }

private:
    void OnDisable() override { EndGesture(); }

    bool m_IsFirst = true;
    bool m_IsClockwise = false;
    Vec2 m_CurrentPos{};
};
