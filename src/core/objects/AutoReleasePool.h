#pragma once

#include "core/objects/Vector.h"
#include "core/singletons/Singleton.h"

/// Holds objects, invalid from then on, until it is told to dispose of them.
class AutoReleasePool : public Singleton<AutoReleasePool> {
public:
    void AddObject(const GAObjectPtr& obj);
    /// Disposes of them in the order they came.
    void Clear();

private:
    Vector list_;
};
