#pragma once

#include "core/Prelude.h"

/// Keeps its object on top of another, wherever the two hang in the tree.
class UIFollowTarget : public Component {
public:
    Ref<SceneObject> targetPos;

private:
    void Update() override {
        if (targetPos) Object().SetPosition(targetPos->Position());
    }
};
