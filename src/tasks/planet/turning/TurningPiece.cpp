/*
 * Turns an object by half the angle that the pointer sweeps around it, clicking at each notch, and
 * keeps the running total in m_RoundValue.
 */
#include "tasks/planet/turning/TurningPiece.h"

#include "core/util/Utils.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

constexpr float kDegreesPerNotch = 20;

float NotchAt(float degrees) {
    return std::floor(degrees / kDegreesPerNotch);
}

} // namespace

void TurningPiece::Turn(Vec2 pointer, float lowerLimit) {
    // The first point of a gesture only sets the reference, so taking hold of the piece elsewhere
    // does not make it jump.
    if (std::exchange(m_IsFirst, false)) m_CurrentPos = pointer;
    const Vec2 now = pointer - Object().Position();
    const Vec2 before = std::exchange(m_CurrentPos, pointer) - Object().Position();

    // Along one line with the last point, the finger keeps its sense.
    const bool clockwise = Utils::IsVectorOnVectorRight(now, before);
    if (clockwise || Utils::IsVectorOnVectorRight(before, now)) m_IsClockwise = clockwise;
    if (m_IsClockwise ? m_RoundValue > kClockwiseLimit : m_RoundValue < lowerLimit) return;

    // The shift by 180 takes the short way across the seam: from 350 to 10 degrees, -340 + 180
    // wraps to 200, and 200 - 180 leaves 20, a step of 10.
    const float swept = std::abs(WrapAngle(AngleOf(now) - AngleOf(before) + 180) - 180);
    const float step = (m_IsClockwise ? swept : -swept) / 2;
    if (NotchAt(m_RoundValue + step) != NotchAt(m_RoundValue)) Audio::Play("task/click");
    m_RoundValue += step;
    Object().SetLocalAngle(-m_RoundValue);
}
