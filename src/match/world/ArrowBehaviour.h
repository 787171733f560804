#pragma once

#include <optional>

#include "core/Prelude.h"

/// A guide arrow. It runs along the edge of the view while its target is out of sight, stands just short of a target
/// in sight, and shrinks away as the player arrives.
class ArrowBehaviour : public Component {
public:
    /// An emergency's arrow is red, and flickers for those who can repair it.
    void Init(Vec2 targetPos, bool isEmgency, Ref<Camera> camera);
    void SetColor(Color color);
    void SetTargetPos(Vec2 targetPos) { target = targetPos; }
    /// The rectangle in the world that the arrow runs along while its target is out of sight; none while it is in
    /// sight.
    const std::optional<engine::Rect>& Track() const { return track_; }

    Vec2 target;
    Ref<SpriteRenderer> image;
    /// The arrow does nothing without one.
    Ref<Camera> mainCamera;
    float skipFlickerTimer = 0;
    bool isEmgency = false;

private:
    void LateUpdate() override;
    void Flicker();
    Vec2 PlaceIn(const engine::Rect& view);
    bool LiesOnAControl() const;

    std::optional<engine::Rect> track_;
};
