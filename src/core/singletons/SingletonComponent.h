#pragma once

#include "core/Prelude.h"

/// Makes the first `T` to wake the instance; a later one destroys its own object at once. Nothing is made on access.
template <class T>
class SingletonComponent : public Component {
public:
    static Ref<T> Instance() { return instance_; }

protected:
    // Only the instance runs these: a later copy destroys itself as it wakes, and runs neither.
    /// Once it has become the instance.
    virtual void OnAwake() {}
    /// As it goes, once `Instance()` no longer gives it.
    virtual void OnDestroyed() {}

private:
    void Awake() final {
        if (instance_) {
            Object().DestroyNow();
            return;
        }
        instance_ = static_cast<T*>(this);
        OnAwake();
    }

    void OnDestroy() final {
        if (instance_ != static_cast<T*>(this)) return;
        instance_ = nullptr;
        OnDestroyed();
    }

    static inline Ref<T> instance_;
};
