#pragma once

#include "core/Prelude.h"

/// A light that `ShadowController` draws: a disc or a cone around its object's +x, cut by the shadow casters.
class LightSource : public Component {
public:
    void RecalculateMatrices();
    Vec3 DirFromAngle(float angleInDegrees, bool globalAngle) const;

    /// The opening, in degrees.
    float angle = 360;
    float intensity = 1;
    /// The side of the square it covers, in units.
    int size = 2;
    Color lightColor = Color::White;
    /// How soft the shadows' edges are.
    float blurAmount = 1;
    bool needsUpdate = true;
    bool on = true;

    /// From the world to the light's space.
    engine::Affine mvp;
    /// From the unit quad to the area it covers.
    engine::Affine lightMvp;
    /// From the light's space to the square from -1 to 1.
    engine::Affine orthoProj;

private:
    struct Snapshot {
        float intensity = 0;
        Vec2 position;
        float rotation = 0;
        int size = 0;
        Color color;
        float blur = 0;

        bool operator==(const Snapshot&) const = default;
    };

    void Update() override;

    Snapshot last_;
};
