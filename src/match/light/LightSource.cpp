/*
 * Keeps a light's matrices in step with its object, by comparing a snapshot of its settings with
 * the one from the last update.
 */
#include "match/light/LightSource.h"

using namespace engine;

// With a size of 8, `mvp` keeps a point 4 units from the light at 4, and `orthoProj` takes it to
// 1, the edge of the map. The inverse needs a size other than zero.
void LightSource::RecalculateMatrices() {
    mvp = Affine::Of(Object().Position(), Object().Angle(), {1, 1}).Inverse();
    lightMvp = Affine::Of(Object().Position(), Object().Angle(), Vec2(size));
    orthoProj = Affine::Of({}, 0, Vec2(size / 2.0f)).Inverse();
}

Vec3 LightSource::DirFromAngle(float angleInDegrees, bool globalAngle) const {
    return {DirectionOf(globalAngle ? angleInDegrees : angleInDegrees + Object().Angle()), Object().Z()};
}

void LightSource::Update() {
    const Snapshot now{intensity, Object().Position(), Object().Angle(), size, lightColor, blurAmount};
    if (std::exchange(last_, now) == now) return;
    needsUpdate = true;
    RecalculateMatrices();
}
