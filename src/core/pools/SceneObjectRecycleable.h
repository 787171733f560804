#pragma once

#include "core/Prelude.h"

/// A part of a pooled object that resets itself. It needs a `SceneObjectRecycleableRoot` on the same object.
class SceneObjectRecycleable : public Component {
public:
    virtual void OnRecycle() {}
    virtual void OnAlloc() {}
};

/// Knows whether its pooled object is in use, and tells the object's `SceneObjectRecycleable`s of each change.
/// A call in the wrong state is logged and changes nothing.
class SceneObjectRecycleableRoot : public Component {
public:
    void OnAlloc() { SetInUse(true, &SceneObjectRecycleable::OnAlloc); }
    void OnRecycle() { SetInUse(false, &SceneObjectRecycleable::OnRecycle); }

private:
    void OnDestroy() override;
    void SetInUse(bool inUse, void (SceneObjectRecycleable::*hook)());

    bool inUse_ = false;
};
