#pragma once

#include "core/util/FloatRange.h"
#include "tasks/framework/BaseMission.h"

class Draggable;

/// Picks up the `Draggable` on the map near a press, until the release.
class MouseDrag final : public Component {
public:
    Ref<Draggable> target;

private:
    void Update() override;
};

/// A dial and its shadow.
class DialBehaviour final : public Component {
public:
    void SetValue(float angle);

    FloatRange DialRange{-110, 110};
    float Value = 0;
    Ref<SceneObject> DialTrans, DialShadTrans;
};

/// A task panel with nothing to solve: it can only be closed.
class AlignGame final : public BaseMission {};

/// Gives way to the dripping water after a short wait.
class WaterDripAnimCtrl final : public Component {
public:
    void SetActiveTarget() { StartRoutine(Drip()); }

    Ref<SceneObject> animTarget;
    float timer = 0.7f;

private:
    Routine Drip();
};
