#pragma once

#include "core/Prelude.h"
#include "core/util/ClassNames.h"

/// Gives the component `T`, which derives from it, one instance that outlives scene loads. When none has woken, the
/// first access makes one on a new object named after the class.
template <class T>
class SingletonBehavior : public Component {
public:
    static Ref<T> Instance() { return GetInstance(); }
    static Ref<T> GetInstance() {
        if (!instance_) instance_ = SceneObject::Create(SimpleClassName(typeid(T)))->template Add<T>();
        return instance_;
    }

protected:
    /// Every copy, once it is kept across scenes; the first to wake is by then the instance.
    virtual void OnAwake() {}

private:
    void Awake() final {
        if (!instance_) instance_ = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        OnAwake();
    }

    static inline Ref<T> instance_;
};
