#pragma once

#include <vector>

#include "core/Prelude.h"

/// A ghostly hand that presses and follows a path, again and again, until the player presses something.
class GestureCue : public Component {
public:
    Ref<Image> hand;
    Ref<Image> ripple;
    /// Local positions; a single one for a tap or a hold.
    std::vector<Vec2> path;
    float pressSeconds = 0;

private:
    void OnEnable() override;
    void Update() override;

    Vec2 PointAt(float progress) const;
    void Pose(float seconds);

    float age_ = 0;
    bool understood_ = false;
};
