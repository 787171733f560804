#pragma once

#include "core/Prelude.h"
#include "engine/render/MeshRenderer.h"

/// The polygon that can be seen from a point, found with a fan of rays. It switches its object off once started:
/// the match is lit by `ShadowController`.
class FieldOfView : public Component {
public:
    void SetEnable(bool state);
    void SetOrigin(Vec2 point);
    void SetViewDistance(float dis) { viewDistance = dis; }
    /// Shows the object's first child in place of the polygon.
    void SetFullView(bool state);
    void View();

    engine::Material material;
    /// Vertex 0 is the origin, and the others are the rays' ends, relative to it.
    engine::Mesh mesh;
    bool enable = true;
    float viewDistance = 3;
    Vec2 origin;
    /// The fan turns clockwise from `startAngle`, by this many degrees.
    float fov = 360;
    float startAngle = 0;
    int rayCount = 720;

private:
    void Start() override;
    void LateUpdate() override { View(); }
};
