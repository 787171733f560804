#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// Something in the world that cameras draw while it is running: by sorting layer, then by sorting order, then from
/// far to near by z, then in the order they were enabled.
class Drawable : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// The upright rectangle around it, in the world.
    virtual Rect Bounds() const = 0;
    /// With its own material, or with another for a pass of a command buffer.
    virtual void Draw(Painter& painter, const Material& with) const = 0;

    Material material;
    int sortingLayer = 0;
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_;
};

/// Makes the drawables on and under its object sort as one, so that nothing comes between the layers of a figure.
/// Among themselves they keep their own order. Groups do not nest: the nearest holds.
class SortingGroup : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
};

} // namespace engine
