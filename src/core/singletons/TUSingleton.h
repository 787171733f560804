#pragma once

#include "core/Prelude.h"
#include "core/util/ClassNames.h"

/// Like `SingletonBehavior`, but the instance goes with its scene and can be replaced.
template <class T>
class TUSingleton : public Component {
public:
    static Ref<T> Singleton() {
        if (!instance_) instance_ = SceneObject::Create(FullClassName(typeid(T)))->template Add<T>();
        return instance_;
    }
    static void SetSingleton(Ref<T> value) { instance_ = std::move(value); }

protected:
    // Every copy runs these, after the slot has been filled or emptied.
    virtual void OnAwake() {}
    virtual void OnDestroyed() {}

private:
    void Awake() final {
        if (!instance_) instance_ = static_cast<T*>(this);
        OnAwake();
    }

    void OnDestroy() final {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
        OnDestroyed();
    }

    static inline Ref<T> instance_;
};
