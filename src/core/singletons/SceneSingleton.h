#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"

namespace ZORP {

/// Finds the component `T`, which derives from it, in the scene. It never makes one.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance_) instance_ = engine::Scenes::FindOfType<T>();
        return instance_;
    }

private:
    static inline Ref<T> instance_;
};

} // namespace ZORP
