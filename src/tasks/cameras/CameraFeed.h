#pragma once

#include "core/Prelude.h"

/// Makes the image on its object a live view of a part of the world. It costs nothing while it is hidden.
class CameraFeed final : public Component {
public:
    explicit CameraFeed(engine::Rect view) : view_(view) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Rect view_;
    Ref<SceneObject> camera_;
};
